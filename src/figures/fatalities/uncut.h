// The five fatalities on foot that sever nothing.
#pragma once

#include "figures/figure_fatality.h"

namespace kestrava {

// A duel that ends with a thrust; the victim reels and falls limp.
class KingFatality : public FigureFatality {
public:
    static constexpr AnimationKey Fatality055_attack{"Fatality055_attack"}, Fatality055_death{"Fatality055_death"};

    Routine FatalityAnimation(Ref<figureMover>) override;
    Routine FigureFatalityDying(bool inFatality, Ref<FigureFatality>) override;

    // Shown together, at the one moment given by _delayToHit.
    Objects blood;
    float _delayToHit = 5.3f;
    // Both sides wait this long. On the stage it is the attacker's wait that decides when the
    // board comes back.
    float fatalityTime = 13.5f;

private:
    Routine KingHit() { return playHits({{_delayToHit, blood}}); }
    Routine EnablePhysic();
};

// What the pawns' three have in common: one blow, struck while a bool is held.
class SingleBlowFatality : public FigureFatality {
public:
    // strikeAfter holds the bool for a while; if it is stopped in between, this lets go of it.
    void TurnOffAnimation() override { _anim->setBool(attackParameter, false); }

    Objects blood;
    // Has no default of its own: each pawn passes its value to the constructor.
    float _delayToHit;
    float fatalityTime = 3.3f;
    // How long the bool is held, out of the fatalityTime that the blow takes in all.
    float attackAnimTime = 2.6f;

protected:
    // The keys passed in are static constants, so they can be used although the derived part does
    // not exist yet. In the initialisers the name in brackets is the parameter, the one before it
    // the field.
    SingleBlowFatality(AnimationKey attackParameter, float delayToHit)
        : _delayToHit(delayToHit), attackParameter(attackParameter) {}

    Routine strikeAfter(float delay);
    Routine PawnHit() { return playHits({{_delayToHit, blood}}); }

private:
    // Private, so that the bool set by strikeAfter and the one cleared by TurnOffAnimation cannot
    // differ.
    AnimationKey attackParameter;
};

class PawnFatality : public SingleBlowFatality {
public:
    // The first is the attacker's and goes to the base class; the second is set on the victim.
    static constexpr AnimationKey Katana001{"Katana001"}, Katana003{"Katana003"};

    PawnFatality() : SingleBlowFatality(Katana001, 0.9f) {}
    Routine FatalityAnimation(Ref<figureMover>) override;
    Routine FigureFatalityDying(bool inFatality, Ref<FigureFatality>) override;

    Ref<RigidBody> weapon;
    // Counted from the end of the standoff, which is when the attacker strikes.
    float dieAnimDelay = 0.31f;
    // Counted from the start of the death clip. It must stay below fatalityTime, from which it is
    // subtracted for the last wait.
    float timeToWeaponDrop = 1.137f;
};

class Pawn2Fatality : public SingleBlowFatality {
public:
    static constexpr AnimationKey Katana010_right{"Katana010_right"}, Katana006{"Katana006"};

    Pawn2Fatality() : SingleBlowFatality(Katana010_right, 0.79f) {}
    Routine FatalityAnimation(Ref<figureMover>) override;
    Routine FigureFatalityDying(bool inFatality, Ref<FigureFatality>) override;

    Ref<RigidBody> weapon;
    // Added to the standoff on the attacker's side alone, so the victim's clip starts this much
    // before the blow.
    float attackAnimDelay = 0.33f;
    float timeToWeaponDrop = 1.137f;
};

class PawnTantoFatality : public SingleBlowFatality {
public:
    static constexpr AnimationKey FatalityTanto_attack{"FatalityTanto_attack"},
        FatalityTanto_death{"FatalityTanto_death"};

    PawnTantoFatality() : SingleBlowFatality(FatalityTanto_attack, 0.9f) {}
    // No standoff here: the blow begins at 0.33 seconds and the blood follows at 0.9.
    Routine FatalityAnimation(Ref<figureMover>) override { return strikeAfter(attackAnimDelay); }
    Routine FigureFatalityDying(bool inFatality, Ref<FigureFatality>) override;

    float attackAnimDelay = 0.33f;
};

// Four quick stabs. The times are those of the clips, which play faster: each is multiplied by _speedMultiplayer.
class NinjaFatality : public FigureFatality {
public:
    // Named like the keys of PawnTantoFatality, but the strings have no underscore, so the two
    // classes' constants are not interchangeable.
    static constexpr AnimationKey FatalityTanto_attack{"FatalityTantoAttack"},
        FatalityTanto_death{"FatalityTantoDeath"};

    Routine FatalityAnimation(Ref<figureMover>) override;
    Routine FigureFatalityDying(bool inFatality, Ref<FigureFatality>) override;
    // The attacker's clip may have been stopped at speed 0 or 1.25, and the speed would stay on
    // the animator.
    void TurnOffAnimation() override { _anim->speed = 1; }

    Ref<SceneObject> blood1, blood2, blood3, blood4, bloodDecal1, bloodDecal2;
    float _timeOfHot1 = 1.75f;
    float _timeOfHot2 = 2.4f;
    float _timeOfHot3 = 2.911f;
    float _timeOfHot4 = 3.53f;
    float fatalityTime = 7.5f;
    // Below 1 is faster: the animators run at its inverse, so 0.8 gives 1.25.
    float _speedMultiplayer = 0.8f;

private:
    Routine NinjaHits();
};

} // namespace kestrava
