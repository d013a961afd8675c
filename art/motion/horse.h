// The horse: its skeleton, its key poses and its gaits. It stands on the origin and faces +z.
#pragma once

#include "motion/clan_colors.h"
#include "motion/rig.h"

namespace art::motion::horse {

// Each leg is three joints: from the shoulder or hip, from the knee or hock, and the hoof.
enum Joint : int { Root, Neck, Head, Tail, Saddle, FirstLeg };
enum Leg : int { RightFore, LeftFore, RightHind, LeftHind, LegCount };

inline constexpr vec3 saddle{0, 1.3f, -0.02f};    // the seat; a rider's origin goes here
inline constexpr vec3 stirrup{0.34f, 0.7f, 0.1f}; // under the rider's right ankle

constexpr int jointOf(int leg) {
    return FirstLeg + 3 * leg;
}

std::vector<Node> skeleton();

struct Hoof {
    vec3 offset{0}; // from where it stands at rest
    float curl = 0; // degrees
};

// A key pose, made of floats alone. Metres and degrees, all 0 at rest.
struct Bearing {
    vec3 offset{0};
    float pitch = 0;
    float roll = 0;
    float neck = 0; // lowers the head
    float turn = 0;
    float nod = 0;
    float tailLift = 0;
    float tailSwish = 0;
    std::array<Hoof, LegCount> hooves;
};

Pose solve(const Bearing& bearing);

// A looping clip, which the rider's clip of the same name matches in length.
struct Gait {
    std::string name;
    float period;
    std::function<Bearing(float phase)> bearingAt;
};

// "idle", "battle", "walk" and "run". The saddle stays still in the first two.
const std::vector<Gait>& gaits();
std::vector<Clip> gaitClips();

// Skinned, saddled and hung with the clan's fringes, at two levels of detail.
Model model(const ClanColors& clan);

} // namespace art::motion::horse
