/*
 * Turns poses in model space into clips of local rotations. restPose builds a pose from the
 * skeleton, reach bends a limb within one, and bake samples poses over time and expresses each
 * node relative to its parent. Stride works apart from these and gives the path of a foot through
 * one stride. Nodes name their parents by index, and restPose needs a parent to stand before its
 * children.
 */
#include "motion/rig.h"

#include <algorithm>
#include <cmath>

namespace art::motion {

namespace {

// Removes from `side` its part along `along` and adds the cross product, so the columns form a
// right-handed frame. The two must not be parallel, or a zero vector is normalized.
quat basis(vec3 along, vec3 side) {
    along = glm::normalize(along);
    side = glm::normalize(side - along * glm::dot(side, along));
    return glm::quat_cast(glm::mat3(along, side, glm::cross(along, side)));
}

template <typename Value>
void holdIfConstant(std::vector<Value>& keys) {
    // Compares with the first key, not the previous one, so that a slow drift is kept.
    if (std::ranges::all_of(keys, [&](const Value& key) { return glm::length(key - keys.front()) < 1e-4f; }))
        keys.resize(1);
}

} // namespace

quat turned(float yaw, float pitch, float roll) {
    return glm::angleAxis(glm::radians(yaw), upward) * glm::angleAxis(glm::radians(pitch), rightward) *
           glm::angleAxis(glm::radians(-roll), forward);
}

Pose restPose(std::span<const Node> skeleton) {
    Pose pose;
    for (const Node& node : skeleton) {
        const Frame local{node.position, node.rotation};
        pose.push_back(node.parent < 0 ? local : pose[node.parent] * local);
    }
    return pose;
}

quat aligning(vec3 from, vec3 fromSide, vec3 to, vec3 toSide) {
    return basis(to, toSide) * glm::inverse(basis(from, fromSide));
}

void reach(Pose& pose, const Pose& rest, const Limb& limb, vec3 target, vec3 bend) {
    const vec3 restUpper = rest[limb.upper + 1].position - rest[limb.upper].position;
    const vec3 restLower = rest[limb.upper + 2].position - rest[limb.upper + 1].position;
    const float upper = glm::length(restUpper);
    const float lower = glm::length(restLower);

    const vec3 start = pose[limb.upper].position;
    const vec3 along = glm::normalize(target - start);
    // Beyond the limb's length the end stops just short of the target; too near, it is held at
    // 0.08 more than the bones' difference. Both bones must be longer than about 0.04, or the
    // bounds cross.
    const float span = std::clamp(glm::distance(start, target), std::abs(upper - lower) + 0.08f, upper + lower - 1e-4f);
    const vec3 hinge = glm::normalize(glm::cross(along, bend));
    // The law of cosines: with both bones 0.4 and a span of 0.6, the middle joint lies 0.3 along
    // and 0.265 outward.
    const float toMiddle = (upper * upper - lower * lower + span * span) / (2 * span);
    const float outward = std::sqrt(std::max(0.f, upper * upper - toMiddle * toMiddle));
    const vec3 middle = start + along * toMiddle + glm::cross(hinge, along) * outward;
    const vec3 end = start + along * span;

    const vec3 restHinge = glm::cross(restUpper + restLower, limb.restBend);
    pose[limb.upper].rotation = aligning(restUpper, restHinge, middle - start, hinge);
    pose[limb.upper + 1] = {middle, aligning(restLower, restHinge, end - middle, hinge)};
    pose[limb.upper + 2].position = end;
}

std::vector<float> sampleTimes(float start, float end) {
    const int steps = std::max(1, int(std::lround((end - start) * samplesPerSecond)));
    std::vector<float> times;
    for (int step = 0; step <= steps; ++step) times.push_back(std::lerp(start, end, float(step) / steps));
    return times;
}

Clip bake(std::string name, std::span<const Node> skeleton, std::vector<float> times,
          const std::function<Pose(float)>& poseAt) {
    Clip clip{std::move(name), std::move(times)};
    for (const Node& node : skeleton) clip.tracks.push_back({node.name});
    for (const float time : clip.times) {
        const Pose pose = poseAt(time);
        for (std::size_t index = 0; index < skeleton.size(); ++index) {
            const int parent = skeleton[index].parent;
            const Frame local = parent < 0 ? pose[index] : pose[parent].inverse() * pose[index];
            Track& track = clip.tracks[index];
            const quat rotation = glm::normalize(local.rotation);
            // A quaternion and its negative are the same turn. Keeping the sign nearer to the
            // previous key stops interpolation from going the long way round.
            const bool longWay = !track.rotations.empty() && glm::dot(rotation, track.rotations.back()) < 0;
            track.rotations.push_back(longWay ? -rotation : rotation);
            if (parent < 0) track.positions.push_back(local.position);
        }
    }
    for (Track& track : clip.tracks) holdIfConstant(track.rotations);
    return clip;
}

float Stride::swing(float phase) const {
    return std::max(0.f, (glm::fract(phase) - duty) / (1 - duty));
}

// The foot keeps some of the ground's speed as it leaves it and as it meets it again.
vec3 Stride::offset(float phase) const {
    const float travel = speed * period * duty;
    const float air = swing(phase);
    if (air == 0) return {0, 0, travel * (0.5f - glm::fract(phase) / duty)};
    // This curve has a slope of 1 at both ends, where smoothstep is flat, so the foot leaves and
    // lands moving back at 0.6 of the ground's speed.
    const float carried = 0.6f * speed * period * (1 - duty) * air * (1 - air) * (1 - 2 * air);
    return {0, lift * std::sin(std::pow(air, 0.8f) * fullTurn / 2),
            travel * (glm::smoothstep(0.f, 1.f, air) - 0.5f) - carried};
}

} // namespace art::motion
