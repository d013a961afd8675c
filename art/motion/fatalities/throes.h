// What victims do. A victim may be of any class and hold any weapon, so these keep the weapon out of everyone's way.
#pragma once

#include "motion/act.h"

namespace art::motion {

namespace arm {
inline constexpr Hand guard{{0.05f, -0.32f, 0.34f}, 58, 0, 8};
inline constexpr Hand overhead{{0.08f, 0.38f, 0.22f}, 135};
inline constexpr Hand limp{{0.34f, -0.53f, 0.08f}, -25, 0, 55};
inline constexpr Hand flung{{0.55f, 0.28f, 0.22f}, 75, 25, 40};
inline constexpr vec3 leftLimp{-0.28f, -0.58f, 0.06f};
inline constexpr vec3 leftFlung{-0.55f, 0.2f, 0.3f};
inline constexpr vec3 leftReaching{-0.2f, 0.04f, 0.58f};
inline constexpr vec3 onBelly{-0.03f, -0.33f, 0.14f};
inline constexpr vec3 onChest{-0.05f, -0.14f, 0.2f};
inline constexpr vec3 onThroat{-0.02f, 0.05f, 0.15f};
inline constexpr vec3 onFace{-0.04f, 0.18f, 0.2f};
} // namespace arm

Attitude onGuard();

// Each of these holds the last key until `time` and goes on from there.

// Thrown open by a cut that travels towards the victim's right (`push` 1) or left (-1). Takes 0.14 s.
void recoil(Act& act, float time, float push);
// Folded over a blow to the belly. Takes 0.14 s.
void doubleOver(Act& act, float time);
// Takes 0.55 s.
void dropToKnees(Act& act, float time);
// From the knees onto the face. The body lands after 0.6 s and is still after 1.1 s.
void fallForward(Act& act, float time);
// From the feet onto the back. The body lands after 0.8 s and is still after 1.4 s.
void fallBackward(Act& act, float time);

// The landing alone, with its bounce, where the last key is moved `ahead`.
void landOnFace(Act& act, float time, float ahead);
void landOnBack(Act& act, float time, float ahead);

} // namespace art::motion
