// The four fatalities of the horse archer, as attacker or as victim. Its own animator is the horse's.
#pragma once

#include "figures/fatalities/arrow_flight.h"
#include "figures/figure_fatality.h"

namespace kestrava {

// What the three have in common in which the archer shoots.
class ArrowFatality : public FigureFatality {
public:
    static constexpr AnimationKey Shoot{"Shoot"};

    static constexpr const char* nockedArrowName = "NockedArrow"; // on the string of the archer's bow

    Ref<SceneObject> ArrowEffect; // stuck in the victim
    Ref<SceneObject> blood;
    Ref<Animator> riderAnimator;
    float bloodOffset = 0.0631f; // metres below the arrow
    Ref<ArrowFlight> flight;     // on the victim: the arrow from the string to the wound

protected:
    Routine shootAfter(float delay, float held, float total);
    // On the dying side: the opponent's arrow leaves the string so as to strike `hitIn` seconds from now.
    Routine flyIn(Ref<FigureFatality> opponent, float hitIn);
    void arrowHit(bool inFatality);
    void quickenBlood();
    // The hit and the two seconds of slow motion after it.
    Routine slowHit(bool inFatality);
};

// The victim runs, and is shot from the saddle.
class Knight1Fatality : public ArrowFatality {
public:
    static constexpr AnimationKey Dying{"death"}, Running{"forward_run"};

    Routine FatalityAnimation(Ref<figureMover>) override;
    Routine FigureFatalityDying(bool inFatality, Ref<FigureFatality>) override;
    void TurnOffAnimation() override { _anim->setBool(Shoot, false); }

    float _attackAnimTime = 4.17f;
    float _fatalityTime = 6.5f;
    float _delayToHit = 3.12f; // a second more than the victim runs
    float _runSpeed = 2.9f;
    Ref<RigidBody> droppedWeapon;

private:
    bool hasLane() const;
    Routine KnightRunning();
    Routine runFor(float duration);
};

// The victim stands, and is shot.
class Knight2Fatality : public ArrowFatality {
public:
    static constexpr AnimationKey Dying{"Fatality055_death"};

    Routine FatalityAnimation(Ref<figureMover>) override { return shootAfter(2, attackAnimTime, fatalityTime); }
    Routine FigureFatalityDying(bool inFatality, Ref<FigureFatality>) override;
    void TurnOffAnimation() override { _anim->setBool(Shoot, false); }

    float attackAnimTime = 4.17f;
    float fatalityTime = 9.3f;
    float _delayToHit = 4.12f;
};

// One archer outdraws another.
class KnightDeathFromKnightFatality : public ArrowFatality {
public:
    static constexpr AnimationKey KnightDying{"Knight_death_from_knight"};

    Routine FatalityAnimation(Ref<figureMover>) override { return shootAfter(1, attackAnimTime, fatalityTime); }
    Routine FigureFatalityDying(bool inFatality, Ref<FigureFatality>) override;

    float attackAnimTime = 4.17f;
    float fatalityTime = 6;
    float delayToSecondKnightAnimation = 1.72f;
    float delayToHit = 2.8f;
};

// A fighter on foot cuts the archer out of the saddle, in slow motion.
class KnightDeathFatality : public FigureFatality {
public:
    static constexpr AnimationKey Attack{"FatalityAttackOnKnight"}, Dying{"Knight_death"};

    Routine FatalityAnimation(Ref<figureMover>) override;
    Routine FigureFatalityDying(bool inFatality, Ref<FigureFatality> opponent) override;
    void TurnOffAnimation() override;

    Objects blood;
    Objects defaultArcher; // hidden when the dead rider is shown
    Ref<Animator> deadRiderAnimator;
    bool bishop = false; // a naginata needs more room, and strikes sooner
    float timeToSlowMotion = 0.64f;
    float timeInSlowMotion = 0.8f;
    float speedMultiplayer = 0.1f;
    float fatalityTime = 5.5f;
    float _delayToHit = 1.32f;

private:
    Routine riderPlays(float speed, float duration);
};

} // namespace kestrava
