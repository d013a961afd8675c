// What posing any skeleton takes: rigid frames, two-bone IK, and baking poses into a clip.
#pragma once

#include "kit/model.h"

#include <functional>
#include <span>

namespace art::motion {

inline constexpr vec3 rightward{1, 0, 0};
inline constexpr vec3 upward{0, 1, 0};
inline constexpr vec3 forward{0, 0, 1};
inline constexpr float fullTurn = 6.2831853f;
inline constexpr float samplesPerSecond = 30;

// A turn in degrees: `yaw` to the right, `pitch` bowing forward, `roll` leaning to the right.
quat turned(float yaw, float pitch = 0, float roll = 0);

struct Frame {
    vec3 position{0};
    quat rotation{1, 0, 0, 0};

    vec3 operator*(vec3 point) const { return position + rotation * point; }
    Frame operator*(const Frame& child) const { return {*this * child.position, rotation * child.rotation}; }
    Frame inverse() const { return {glm::inverse(rotation) * -position, glm::inverse(rotation)}; }
};

// Where every node of a skeleton is, in model space.
using Pose = std::vector<Frame>;

Pose restPose(std::span<const Node> skeleton);

// The turn that takes one direction to another, and with it the side towards which `fromSide` points to `toSide`.
quat aligning(vec3 from, vec3 fromSide, vec3 to, vec3 toSide);

// Three consecutive nodes, such as hip, knee and ankle, whose rest rotations are the identity.
struct Limb {
    int upper;
    vec3 restBend; // the way the middle joint points
};

// Bends the limb from where `pose` has its first joint, so that its last reaches for `target` and its middle points
// towards `bend`. The last joint is placed but not turned.
void reach(Pose& pose, const Pose& rest, const Limb& limb, vec3 target, vec3 bend);

// Even moments from `start` to `end`, both included.
std::vector<float> sampleTimes(float start, float end);

// A clip with one track for each node, from the pose at each of `times`.
Clip bake(std::string name, std::span<const Node> skeleton, std::vector<float> times,
          const std::function<Pose(float)>& poseAt);

// A foot or hoof through one stride on the spot, at a phase from 0 (set down) to 1.
struct Stride {
    float speed;  // of the ground, metres a second
    float period; // seconds
    float duty;   // the share of the period spent on the ground
    float lift;

    vec3 offset(float phase) const;
    float swing(float phase) const; // 0 on the ground, then rising to 1 as the foot comes down again
};

} // namespace art::motion
