// Tweens: routines that carry a value from one end to the other.
//
//     startRoutine(tween(0.3f, Ease::Out, [this, from, to](float t) { place(glm::mix(from, to, t)); }));
#pragma once

#include "platform/core/routine.h"

namespace kestrava {

enum class Ease { Linear, In, Out, InOut, OutBack, ExponentialIn, ExponentialOut };

// Maps progress from 0 to 1 onto the curve.
float eased(Ease ease, float progress);

// Calls `apply` once a frame with the eased progress, from 0 to exactly 1. It runs in real time, as befits the
// interface.
Routine tween(float duration, Ease ease, std::function<void(float)> apply);

} // namespace kestrava
