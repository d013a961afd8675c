// FigureFatality: one kill cinematic, as a component beside a figure's figureMover. The attacker's copy runs the attack
// side, and the victim's copy the dying side of its component with the same name. Times are seconds of game time.
#pragma once

#include "platform/animation/animator.h"
#include "platform/core/scene_object.h"
#include "shell/sound_manager.h"

#include <string>

namespace kestrava {

class FatalityController;
class RigidBody;
class figureMover;

class FigureFatality : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    // The two names that a horse archer's death goes by, whatever its attacker knows.
    static constexpr const char* knightDeath = "KnightDeath";
    static constexpr const char* knightDeathFromKnight = "KnightDeathFromKnightFatality";
    // The state of a victim's animator that plays its death.
    static constexpr const char* deathState = "death";
    // The child of a figure that holds its pools, which a severed part must not carry off.
    static constexpr const char* poolsName = "Blood";

    virtual Routine FatalityAnimation(Ref<figureMover> target) = 0;
    virtual Routine FigureFatalityDying(bool inFatality, Ref<FigureFatality> opponent) = 0;
    // Resets the animator parameters that the attack side leaves set.
    virtual void TurnOffAnimation() {}

    std::string FatalityName;

protected:
    using Sound = SoundManager::SoundsNames;

    struct Hit {
        float time; // from the start of its schedule
        Objects shown;
    };

    void onCreate() override { _anim = object().get<Animator>(); }

    // Whether wounds, cuts and ragdolls are shown.
    static bool showsBlood(bool inFatality);
    static void show(const Objects& objects);
    static void playSound(Sound sound);
    // Holds a bool for `held`, and ends `total` after it was raised.
    static Routine holdParameter(Ref<Animator> animator, AnimationKey parameter, float held, float total);
    // The sound plays at the first hit. Every time is multiplied by `factor`.
    static Routine playHits(std::vector<Hit> hits, std::optional<Sound> sound = {}, float factor = 1);

    Ref<FatalityController> director() const;
    Routine ragdollAfter(float delay);
    // The weapon falls from where it is, while the death that the parameter started goes on.
    void dropWeapon(Ref<RigidBody> weapon, AnimationKey deathParameter);

    Ref<Animator> _anim;
};

} // namespace kestrava
