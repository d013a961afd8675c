/*
 * Times and stages the steps that kill cinematics share: blood, sounds, animator bools, ragdolls
 * and dropped weapons. The timed helpers are routines, so a cinematic can await them between its
 * own steps.
 */
#include "figures/figure_fatality.h"

#include "figures/fatality_controller.h"
#include "figures/figure_mover.h"
#include "match/chess_board_script.h"
#include "platform/core/game_clock.h"
#include "platform/physics/rigid_body.h"
#include "shell/game_settings_script.h"

namespace kestrava {

bool FigureFatality::showsBlood(bool inFatality) {
    return inFatality && GameSettingsScript::BloodEnable;
}

void FigureFatality::show(const Objects& objects) {
    for (const Ref<SceneObject>& object : objects) setActive(object, true);
}

void FigureFatality::playSound(Sound sound) {
    if (const auto board = findComponent<cgChessBoardScript>()) board->playSound(sound);
}

// With held 0.5 and total 2 the bool is up for half a second and the routine ends 1.5 seconds
// later. The animator is checked again after the wait, as a ragdoll may have lost it meanwhile.
Routine FigureFatality::holdParameter(Ref<Animator> animator, AnimationKey parameter, float held, float total) {
    if (animator) animator->setBool(parameter, true);
    co_await seconds(held);
    if (animator) animator->setBool(parameter, false);
    co_await seconds(total - held);
}

Routine FigureFatality::playHits(std::vector<Hit> hits, std::optional<Sound> sound, float factor) {
    // Each is timed from the start, so that long frames do not leave the blood ever further behind the blade.
    const double start = GameClock::now();
    for (const Hit& hit : hits) {
        // Waits for what is left: a hit at 1.5 with factor 2 is due at 3, so 0.9 seconds remain
        // when 2.1 have passed.
        co_await seconds(hit.time * factor - static_cast<float>(GameClock::now() - start));
        if (sound) playSound(*std::exchange(sound, {}));
        show(hit.shown);
    }
}

Ref<FatalityController> FigureFatality::director() const {
    return object().getInParents<FatalityController>();
}

Routine FigureFatality::ragdollAfter(float delay) {
    if (director() && director()->physicDisabled) co_return;
    co_await seconds(delay);
    object().get<figureMover>()->SwitchToPhysics();
}

void FigureFatality::dropWeapon(Ref<RigidBody> weapon, AnimationKey deathParameter) {
    if (!weapon) return;
    weapon->object().setParent(object().parent());
    // Read before the rebind, which resets the animator; the death then resumes at this progress
    // instead of starting over.
    const float progress = _anim->normalizedTime();
    _anim->rebind();
    _anim->setBool(deathParameter, true);
    _anim->play(deathState, progress);
    weapon->kinematic = false;
}

} // namespace kestrava
