// Rider: makes a mounted figure's animator keep its horse's stance and gait.
#pragma once

#include "figures/figure_mover.h"
#include "platform/animation/animator.h"

namespace kestrava {

class Rider : public Component {
public:
    Ref<Animator> horse;
    Ref<Animator> animator; // the rider's own

private:
    void onFrame() override {
        if (!horse || !animator) return;
        animator->phase = horse->phase;
        for (const AnimationKey key : {FigureKeys::battle, FigureKeys::walk, FigureKeys::run})
            animator->setBool(key, horse->getBool(key));
    }
};

} // namespace kestrava
