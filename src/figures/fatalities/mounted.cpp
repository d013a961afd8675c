/*
 * Times both sides of the horse archer's fatalities. Attacker and victim run as separate routines
 * that agree through matching delays, not signals. In the three shooting ones the dying side also
 * sends the opponent's arrow: flyIn runs beside the victim's own waits and must be given the very
 * moment at which that routine calls arrowHit, so a changed delay has to be changed in both. The
 * fourth swaps the living rider for a dead one, and each side slows its own animator.
 */
#include "figures/fatalities/mounted.h"

#include "figures/blood.h"
#include "figures/fatality_controller.h"
#include "platform/core/game_clock.h"

#include <algorithm>
#include <limits>

namespace kestrava {
namespace {

constexpr float slowSpeed = 0.4f;
constexpr float briskSpeed = 1.25f;
constexpr float approach = 0.5f; // seconds before an archer is set upon

// Part of the name is enough, but case counts: "OldMonk2" matches, "monk" does not.
bool carriesNaginata(const SceneObject& figure) {
    constexpr std::array words{"Monk", "Ronin", "Bishop"};
    return std::ranges::any_of(words, [&](const char* word) { return figure.name.find(word) != std::string::npos; });
}

} // namespace

Routine ArrowFatality::shootAfter(float delay, float held, float total) {
    co_await seconds(delay);
    co_await holdParameter(riderAnimator, Shoot, held, total);
}

// The arrow needs ArrowFlight::flightTime to arrive, so it leaves that much before the hit. An
// opponent that is no ArrowFatality, or has no riderAnimator, looses nothing, and the hit still
// comes on time.
Routine ArrowFatality::flyIn(Ref<FigureFatality> opponent, float hitIn) {
    co_await seconds(hitIn - ArrowFlight::flightTime);
    const Ref<ArrowFatality> archer = opponent.as<ArrowFatality>();
    if (flight && archer && archer->riderAnimator)
        flight->loose(archer->riderAnimator->object().findDescendant(nockedArrowName));
}

// The arrow that was loosed strikes and stays, blood or no blood; only the blood is left out.
void ArrowFatality::arrowHit(bool inFatality) {
    if (flight) flight->strike();
    if (!inFatality || !ArrowEffect) return;
    show({ArrowEffect});
    if (!showsBlood(inFatality) || !blood) return;
    show({blood});
    // Taken from the arrow at the moment of the hit, since a running victim has moved by then.
    blood->setPosition(ArrowEffect->position() - axis::up * bloodOffset);
}

void ArrowFatality::quickenBlood() {
    if (!blood) return;
    for (const Ref<BloodEffect>& effect : blood->getAllInTree<BloodEffect>()) effect->animationSpeed = 1.4f;
}

// Two seconds at 0.4 carry the clip 0.8 seconds on. The speed then goes to 1.25, not back to 1,
// and stays so for the caller.
Routine ArrowFatality::slowHit(bool inFatality) {
    _anim->speed = slowSpeed;
    arrowHit(inFatality);
    co_await seconds(2);
    _anim->speed = briskSpeed;
    quickenBlood();
}

bool Knight1Fatality::hasLane() const {
    return director() && director()->knightPositionIndex >= 0;
}

// Each step uses the delta that is then taken off the time left, so the distance is _runSpeed
// times duration, overshot by less than a frame: 2.9 for 2.12 seconds gives about 6.15. The step
// follows the parent's axes, so turning the horse itself does not bend the path.
Routine Knight1Fatality::runFor(float duration) {
    _anim->setBool(Running, true);
    for (float left = duration; left > 0; left -= GameClock::delta()) {
        co_await nextFrame();
        object().setLocalPosition(object().localPosition() + axis::forward * _runSpeed * GameClock::delta());
    }
    _anim->setBool(Running, false);
}

Routine Knight1Fatality::KnightRunning() {
    // Infinity less a delta is still infinity, so the run does not end by itself; it has to be
    // stopped from outside.
    return runFor(std::numeric_limits<float>::infinity());
}

Routine Knight1Fatality::FatalityAnimation(Ref<figureMover>) {
    if (hasLane()) startRoutine(KnightRunning());
    return holdParameter(riderAnimator, Shoot, _attackAnimTime, _fatalityTime);
}

Routine Knight1Fatality::FigureFatalityDying(bool inFatality, Ref<FigureFatality> opponent) {
    // With a lane the victim runs at once and is hit after 2.12 seconds; without one it stands for
    // a second first and is hit after 3.12. flyIn gets the sum of the two waits below.
    const float standing = hasLane() ? 0 : 1;
    startRoutine(flyIn(opponent, standing + _delayToHit - 1));
    if (standing > 0) co_await seconds(standing);
    co_await runFor(_delayToHit - 1);
    playSound(Sound::Horse_Archer_Fatality);
    _anim->setBool(Dying, true);
    co_await slowHit(inFatality);
    dropWeapon(droppedWeapon, Dying);
    co_await seconds(_fatalityTime - _delayToHit - 0.4f);
}

Routine Knight2Fatality::FigureFatalityDying(bool inFatality, Ref<FigureFatality> opponent) {
    startRoutine(flyIn(opponent, 1 + _delayToHit));
    co_await seconds(1);
    _anim->setTrigger(Dying);
    _anim->speed = briskSpeed;
    co_await seconds(_delayToHit);
    co_await slowHit(inFatality);
    co_await seconds(fatalityTime - _delayToHit);
}

Routine KnightDeathFromKnightFatality::FigureFatalityDying(bool inFatality, Ref<FigureFatality> opponent) {
    startRoutine(flyIn(opponent, delayToHit + 1));
    co_await seconds(delayToSecondKnightAnimation + 1);
    if (riderAnimator) riderAnimator->setTrigger(KnightDying);
    // 2.72 seconds and then 1.08 make the 3.8 that flyIn was given. delayToSecondKnightAnimation
    // must not exceed delayToHit.
    co_await seconds(delayToHit - delayToSecondKnightAnimation);
    arrowHit(inFatality);
    quickenBlood();
    co_await seconds(fatalityTime - delayToHit);
}

Routine KnightDeathFatality::FatalityAnimation(Ref<figureMover>) {
    // Turns and shifts the parent, not the figure. putCopy sets its place anew for every fatality,
    // so the shifts do not add up.
    if (const Ref<SceneObject> place = object().parent(); bishop && place && place->tag != "Board") {
        place->setLocalEuler({0, 81, 0});
        place->setLocalPosition(place->localPosition() - axis::right * 0.25f);
        co_await seconds(0.2f);
    }
    co_await seconds(approach);
    _anim->setTrigger(Attack);
    co_await seconds(bishop ? 0.2f : timeToSlowMotion);
    // In the 0.8 seconds that follow, the clip moves on by 0.24 seconds for a bishop and by 0.08
    // for others.
    _anim->speed = bishop ? 0.3f : speedMultiplayer;
    co_await seconds(timeInSlowMotion);
    _anim->speed = 0.6f;
    co_await seconds(fatalityTime - timeInSlowMotion - timeToSlowMotion - 1);
    _anim->speed = 1;
}

// The wait is kept even with no dead rider, so that the steps after it still come on time.
Routine KnightDeathFatality::riderPlays(float speed, float duration) {
    if (deadRiderAnimator) deadRiderAnimator->speed = speed;
    co_await seconds(duration);
}

Routine KnightDeathFatality::FigureFatalityDying(bool inFatality, Ref<FigureFatality> opponent) {
    for (const Ref<SceneObject>& part : defaultArcher) setActive(part, false);
    if (deadRiderAnimator) {
        deadRiderAnimator->object().setActive(true);
        deadRiderAnimator->setTrigger(Dying);
    }
    playSound(opponent && carriesNaginata(opponent->object()) ? Sound::Ronin_Killing_Horse_Archer
                                                              : Sound::Queen_Killing_Horse_Archer);
    // Speed 0 holds the dead rider at the start of its fall for as long as the attacker waits
    // before its own trigger.
    co_await riderPlays(0, approach);
    co_await riderPlays(1, timeToSlowMotion);
    co_await riderPlays(speedMultiplayer, timeInSlowMotion);
    co_await riderPlays(1, _delayToHit - timeInSlowMotion - timeToSlowMotion);
    if (showsBlood(inFatality)) show(blood);
    co_await seconds(fatalityTime - _delayToHit);
}

void KnightDeathFatality::TurnOffAnimation() {
    _anim->speed = 1;
    if (deadRiderAnimator) deadRiderAnimator->setTrigger(Attack);
}

} // namespace kestrava
