// How each kind of fighter stands, walks and runs: the looping clips of the humanoid skeleton.
#pragma once

#include "motion/attitude.h"
#include "motion/weapon_shapes.h"

namespace art::motion {

inline constexpr float walkSpeed = 1.2f;
inline constexpr float runSpeed = 2.9f;

struct Style {
    std::string name;
    Reach weapon;
    Attitude idle;
    Attitude battle;
    Attitude walking; // the body above the legs, and the height of the hips
    Attitude running;
    float strideScale = 1; // below 1: shorter, quicker steps
    float armSwing = 1;    // of the left arm, when it is free
};

// "katana", "samurai", "tanto", "nodachi", "oni", "naginata", "ninja", "kimono", "lord" or "fan".
const Style& style(std::string_view name);

Attitude runningAt(const Style& style, float time);

// "<style>_idle", "_battle", "_walk" and "_run" for every style.
std::vector<Clip> styleClips();

} // namespace art::motion
