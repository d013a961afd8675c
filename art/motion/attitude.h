// A person's key pose, told as an animator would tell it: where the hips and feet are, how the back bends, where the
// hands hold the weapon. Metres and degrees. Every member is a float, so that attitudes blend member by member.
#pragma once

#include "motion/rig.h"

namespace art::motion {

struct Foot {
    vec3 position{0}; // the ground under the ankle, were the foot flat
    float yaw = 0;
    float pitch = 0; // above 0 the heel lifts, below 0 the toes do
};

// Legs and hips, relative to where the figure stands and faces.
struct Footing {
    float height; // of the pelvis
    float pitch;
    Foot right;
    Foot left;

    Footing mirrored() const;
};

namespace footing {
inline constexpr Footing upright{0.97f, 0, {{0.13f, 0, 0}, 12}, {{-0.13f, 0, 0}, -12}};
inline constexpr Footing planted{0.93f, 0, {{0.24f, 0, 0.03f}, 22}, {{-0.24f, 0, -0.03f}, -22}};
inline constexpr Footing ready{0.89f, 0, {{0.16f, 0, 0.22f}, 6}, {{-0.17f, 0, -0.26f}, -30, 8}};
inline constexpr Footing wide{0.82f, 0, {{0.34f, 0, 0.12f}, 25}, {{-0.34f, 0, -0.12f}, -35}};
inline constexpr Footing lunge{0.77f, 0, {{0.17f, 0, 0.42f}, 5}, {{-0.18f, 0, -0.52f}, -25, 28}};
inline constexpr Footing crouched{0.66f, 0, {{0.27f, 0, 0.26f}, 15}, {{-0.27f, 0, -0.3f}, -35, 25}};
inline constexpr Footing deep{0.56f, 0, {{0.2f, 0, 0.4f}, 10}, {{-0.22f, 0, -0.78f}, -15, 55}};
inline constexpr Footing reeling{0.88f, -8, {{0.19f, 0, -0.32f}, 25}, {{-0.16f, 0, 0.22f}, -10, -15}};
inline constexpr Footing oneKnee{0.53f, 0, {{0.16f, 0, 0.4f}, 8}, {{-0.14f, 0, -0.6f}, 0, 75}};
inline constexpr Footing kneeling{0.53f, 0, {{0.15f, 0, -0.6f}, 0, 75}, {{-0.15f, 0, -0.6f}, 0, 75}};
inline constexpr Footing seated{0.17f, -35, {{0.22f, 0, 0.62f}, 15, -30}, {{-0.2f, 0, 0.5f}, -15, -15}};
inline constexpr Footing supine{0.14f, -90, {{0.26f, 0, 0.88f}, 20, -65}, {{-0.2f, 0, 0.76f}, -25, -45}};
inline constexpr Footing prone{0.15f, 88, {{0.2f, 0, -1.22f}, 0, 115}, {{-0.27f, 0, -1.21f}, 0, 115}};
} // namespace footing

// A hand and what it holds. Its place is measured from between the shoulders, along the axes of the hips.
// The blade lies in a plane that is upright at a `tilt` of 0 and leans to the right as that grows. In it the blade
// points ahead at a `swing` of 0, up at 90 and back at 180, so every cut is a falling swing, with the edge leading.
struct Hand {
    vec3 position{0};
    float swing = 0;
    float tilt = 0;
    float aim = 0; // turns the plane to the right
    float dip = 0; // and downwards

    quat rotation() const;
};

struct Attitude {
    vec3 hips{0, 0.97f, 0};
    float yaw = 0;
    float pitch = 0;
    float roll = 0;
    float lean = 0; // of the back: forward, to the right about itself, and sideways to the right
    float twist = 0;
    float side = 0;
    float nod = 0;
    float look = 0;
    Hand rightHand{{0.3f, -0.55f, 0.08f}, -20};
    Hand leftHand{{-0.28f, -0.58f, 0.04f}};
    float leftHolds = 0;                     // 1: the left hand carries a thing of its own, and is turned as that asks
    float twoHanded = 0;                     // 1: the left hand is on the right hand's weapon
    float spacing = -0.13f;                  // where on it, along the blade
    float pinching = 0;                      // 1: the right hand is on the bowstring
    float drawn = 0;                         // of the bowstring, from 0 to 1
    Foot rightFoot = footing::upright.right; // feet stay where they are put, wherever the hips go
    Foot leftFoot = footing::upright.left;

    Attitude& to(float x, float z);
    Attitude& advance(float ahead, float aside = 0);
    Attitude& face(float degrees);
    Attitude& stand(const Footing& footing); // puts the feet about where the hips now are
    Attitude& height(float metres);
    Attitude& tumble(float pitch, float roll = 0);
    Attitude& torso(float lean, float twist = 0, float side = 0);
    Attitude& head(float nod, float look = 0);
    Attitude& right(const Hand& hand);
    Attitude& left(vec3 position);
    Attitude& leftHolding(const Hand& hand);
    Attitude& both(const Hand& hand);
    Attitude& grip(float spacing);
    Attitude& bow(float pinching, float drawn);
    Attitude& adopt(const Attitude& stance); // takes a stance made at the origin, where the figure now is
};

} // namespace art::motion
