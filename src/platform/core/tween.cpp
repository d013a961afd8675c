/*
 * Turns elapsed time into eased progress and hands it to a callback, one step per frame.
 */
#include "platform/core/tween.h"

#include "platform/core/game_clock.h"

#include <glm/gtx/easing.hpp>

namespace kestrava {

float eased(Ease ease, float progress) {
    progress = glm::clamp(progress, 0.f, 1.f);
    switch (ease) {
    case Ease::In: return glm::quadraticEaseIn(progress);
    case Ease::Out: return glm::quadraticEaseOut(progress);
    case Ease::InOut: return glm::quadraticEaseInOut(progress);
    case Ease::OutBack: return glm::backEaseOut(progress);
    case Ease::ExponentialIn: return glm::exponentialEaseIn(progress);
    case Ease::ExponentialOut: return glm::exponentialEaseOut(progress);
    case Ease::Linear: break;
    }
    return progress;
}

Routine tween(float duration, Ease ease, std::function<void(float)> apply) {
    // A duration of zero or less skips the loop, so nothing divides by zero and only the final
    // call is made.
    for (float elapsed = 0; elapsed < duration; elapsed += GameClock::unscaledDelta()) {
        apply(eased(ease, elapsed / duration));
        co_await nextFrame();
    }
    // Elapsed time rarely meets the duration exactly, so the end value is given outright.
    apply(1);
}

} // namespace kestrava
