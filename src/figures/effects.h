// Small components for dressing a scene with effects.
#pragma once

#include "platform/core/component.h"
#include "platform/ui/pointer_listeners.h"

namespace kestrava {

// Faces a point that trails after the target.
class LookAtTarget : public Component {
public:
    Ref<SceneObject> _target;
    float _speed = 0.5f; // share of the way that the point covers in a second

private:
    void onFrame() override;

    vec3 _lookAtTarget;
};

// Destroys its object some time after it was created.
class KillTime : public Component {
public:
    float KillDelayTime = 1;

private:
    void onCreate() override;
};

// A tap on its object's collider sets off an effect.
class PlayFX : public Component, public PointerListener {
public:
    Ref<SceneObject> effectToPlay;
    vec3 effectPos;

private:
    void onPointerDown(const PointerEvent&) override { startRoutine(play()); }
    Routine play();
};

// Marks an effect that hangs in a figure's skeleton.
class EffectInRig : public Component {};

} // namespace kestrava
