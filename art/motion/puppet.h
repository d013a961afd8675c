// Turns an attitude into a pose of the humanoid skeleton: feet and hands by IK, and nothing below the ground.
#pragma once

#include "motion/attitude.h"
#include "motion/humanoid.h"
#include "motion/weapon_shapes.h"

namespace art::motion {

// The attachment points' places in a pose.
inline constexpr int rightWeapon = humanoid::JointCount;
inline constexpr int leftWeapon = humanoid::JointCount + 1;

// `weapon` is what the right hand holds; both its ends are kept above the ground.
Pose solve(const Attitude& attitude, Reach weapon);

} // namespace art::motion
