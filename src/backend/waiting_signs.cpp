/*
 * Turns the waiting spinner and delays the appearance of a group, both on unscaled time.
 */
#include "backend/waiting_signs.h"

#include "platform/core/game_clock.h"
#include "platform/core/tween.h"
#include "platform/ui/canvas.h"

#include <cmath>

namespace kestrava {

void Spinner::onFrame() {
    constexpr float degreesASecond = 300;
    float& rotation = object().get<Rect>()->rotation;
    // The remainder keeps the angle within one turn, so the float does not lose precision as it
    // runs on.
    rotation = std::fmod(rotation - degreesASecond * GameClock::unscaledDelta(), 360.f);
}

void LateAppearance::onEnable() {
    startRoutine(appear());
}

Routine LateAppearance::appear() {
    const Ref<Group> group = object().get<Group>();
    group->alpha = 0;
    group->interactable = false;
    co_await unscaledSeconds(0.4f);
    // Input is accepted before the fade starts, while the group is still invisible.
    group->interactable = true;
    co_await tween(0.2f, Ease::Out, [&](float progress) { group->alpha = progress; });
}

} // namespace kestrava
