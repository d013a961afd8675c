// FigureFatality: one kill cinematic, as a component beside a figure's figureMover. The attacker's copy runs the attack
// side, and the victim's copy the dying side of its component with the same name.
#pragma once

#include "platform/animation/animator.h"
#include "platform/core/scene_object.h"

#include <string>

namespace kestrava {

class figureMover;

class FigureFatality : public Component {
public:
    // The two names that a horse archer's death goes by, whatever its attacker knows.
    static constexpr const char* knightDeath = "KnightDeath";
    static constexpr const char* knightDeathFromKnight = "KnightDeathFromKnightFatality";

    virtual Routine FatalityAnimation(Ref<figureMover> target) = 0;
    virtual Routine FigureFatalityDying(bool inFatality, Ref<FigureFatality> opponent) = 0;
    // Resets the animator parameters that the attack side leaves set.
    virtual void TurnOffAnimation() = 0;

    std::string FatalityName;

protected:
    void onCreate() override { _anim = object().get<Animator>(); }

    Ref<Animator> _anim;
};

} // namespace kestrava
