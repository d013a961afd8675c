/*
 * Plays the fatalities in which nobody is cut apart. Each side sets its parameter on _anim and
 * waits out its time, while blood and ragdoll run as routines beside it. The two sides do not
 * signal each other: their delays fit only if both start together, so a delay changed on one side
 * usually needs its counterpart changed on the other.
 */
#include "figures/fatalities/uncut.h"

#include "figures/fatality_controller.h"

namespace kestrava {
namespace {

constexpr float standoff = 1; // seconds for which two swordsmen eye each other

} // namespace

Routine KingFatality::FatalityAnimation(Ref<figureMover>) {
    _anim->setTrigger(Fatality055_attack);
    co_await seconds(fatalityTime);
}

Routine KingFatality::FigureFatalityDying(bool inFatality, Ref<FigureFatality>) {
    if (showsBlood(inFatality)) {
        // Both are started before the trigger, so their delays run from the same moment as the
        // death clip. Without blood the ragdoll is left out too, and the victim stays with its
        // clip.
        startRoutine(KingHit());
        startRoutine(EnablePhysic());
    }
    _anim->setTrigger(Fatality055_death);
    co_await seconds(fatalityTime);
}

Routine KingFatality::EnablePhysic() {
    // goToPlace sets IsRopes before the figures are copied. With ropes the victim goes limp 0.33
    // seconds sooner.
    return ragdollAfter(FatalityController::IsRopes ? 7.8f : 8.13f);
}

Routine SingleBlowFatality::strikeAfter(float delay) {
    co_await seconds(delay);
    co_await holdParameter(_anim, attackParameter, attackAnimTime, fatalityTime);
}

Routine PawnFatality::FatalityAnimation(Ref<figureMover>) {
    return strikeAfter(standoff);
}

Routine PawnFatality::FigureFatalityDying(bool inFatality, Ref<FigureFatality>) {
    if (showsBlood(inFatality)) startRoutine(PawnHit());
    // The attacker strikes at 1 second, the victim starts to die at 1.31, and the weapon drops at
    // 2.447.
    co_await seconds(standoff + dieAnimDelay);
    _anim->setBool(Katana003, true);
    co_await seconds(timeToWeaponDrop);
    dropWeapon(weapon, Katana003);
    co_await seconds(fatalityTime - timeToWeaponDrop);
}

Routine Pawn2Fatality::FatalityAnimation(Ref<figureMover>) {
    return strikeAfter(standoff + attackAnimDelay);
}

Routine Pawn2Fatality::FigureFatalityDying(bool inFatality, Ref<FigureFatality>) {
    co_await seconds(standoff);
    _anim->setBool(Katana006, true);
    // Started after the standoff, so the blood comes at 1.79 seconds, 0.46 after the attacker's
    // blow begins at 1.33.
    if (showsBlood(inFatality)) startRoutine(PawnHit());
    co_await seconds(timeToWeaponDrop);
    dropWeapon(weapon, Katana006);
    co_await seconds(fatalityTime - timeToWeaponDrop);
}

Routine PawnTantoFatality::FigureFatalityDying(bool inFatality, Ref<FigureFatality>) {
    _anim->setBool(FatalityTanto_death, true);
    if (showsBlood(inFatality)) startRoutine(PawnHit());
    co_await seconds(fatalityTime);
}

Routine NinjaFatality::FatalityAnimation(Ref<figureMover>) {
    constexpr float crouch = 0.4333f;
    _anim->setTrigger(FatalityTanto_attack);
    // The clip is held on its start for the crouch, then plays at 1 / 0.8 = 1.25 for 7.5 * 0.8 = 6
    // seconds. _speedMultiplayer must be above zero.
    _anim->speed = 0;
    co_await seconds(crouch);
    _anim->speed = 1 / _speedMultiplayer;
    co_await seconds(fatalityTime * _speedMultiplayer);
    _anim->speed = 1;
}

Routine NinjaFatality::FigureFatalityDying(bool inFatality, Ref<FigureFatality>) {
    _anim->setTrigger(FatalityTanto_death);
    _anim->speed = 1 / _speedMultiplayer;
    if (showsBlood(inFatality)) startRoutine(NinjaHits());
    co_await seconds(fatalityTime);
}

Routine NinjaFatality::NinjaHits() {
    // With 0.8 the hits come at 1.4, 1.92, about 2.33 and about 2.82 seconds.
    return playHits({{_timeOfHot1, {blood1, bloodDecal1}},
                     {_timeOfHot2, {blood2}},
                     {_timeOfHot3, {blood3, bloodDecal2}},
                     {_timeOfHot4, {blood4}}},
                    Sound::Ninja_Killing_Ashigaru, _speedMultiplayer);
}

} // namespace kestrava
