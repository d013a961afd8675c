// Rider: makes a mounted figure's animator keep its horse's stance and gait.
#pragma once

#include "figures/figure_mover.h"
#include "platform/animation/animator.h"

namespace kestrava {

class Rider : public Component {
public:
    Ref<Animator> horse;
    Ref<Animator> animator; // the rider's own
    // Starts a clip that the two play together, at the rider's speed.
    std::optional<AnimationKey> sharedAct;

private:
    void onFrame() override {
        if (!horse || !animator) return;
        animator->phase = horse->phase;
        for (const AnimationKey key : {FigureKeys::battle, FigureKeys::walk, FigureKeys::run})
            animator->setBool(key, horse->getBool(key));
        if (!sharedAct) return;
        horse->setBool(*sharedAct, animator->getBool(*sharedAct));
        horse->speed = animator->speed;
    }
};

} // namespace kestrava
