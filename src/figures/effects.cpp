/*
 * Trails a look-at point, times an object's destruction, and spawns an effect after a tap.
 */
#include "figures/effects.h"

#include "platform/core/game_clock.h"
#include "platform/core/scene_object.h"

namespace kestrava {

void LookAtTarget::onFrame() {
    if (!_target) return;
    // At speed 0.5, a 0.02 second frame covers 1% of the gap; the clamp prevents overshooting.
    _lookAtTarget = glm::mix(_lookAtTarget, _target->position(), glm::clamp(GameClock::delta() * _speed, 0.f, 1.f));
    object().lookAt(_lookAtTarget);
}

void KillTime::onCreate() {
    object().destroy(KillDelayTime);
}

Routine PlayFX::play() {
    co_await seconds(0.2f);
    effectToPlay->copy({}, [this](SceneObject& effect) {
        effect.setPosition(effectPos);
        effect.setEuler({});
    });
}

} // namespace kestrava
