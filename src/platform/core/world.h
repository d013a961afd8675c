// The core's own bookkeeping of objects and components. Nothing outside core/ needs it.
#pragma once

#include "platform/core/scene_object.h"

namespace kestrava {

class World {
public:
    static constexpr int everyScene = -1;

    struct Doomed {
        Ref<SceneObject> object;
        double time;
    };

    static World& get();

    // Creates the components added since the last call, in scene order.
    void wakeNewComponents();
    void runFirstFrames();
    void runPhysicsStep() { callRunning(&Component::onPhysicsStep); }
    void runFrame() { callRunning(&Component::onFrame); }
    void runLateFrame() { callRunning(&Component::onLateFrame); }
    void destroyDoomed();
    void destroyScenes(const std::function<bool(int sceneSerial)>& chosen);
    // Frees what was destroyed. Only between frames, when none of it can be on the stack.
    void sweep();

    std::vector<std::unique_ptr<SceneObject>> tops;
    std::vector<Ref<Component>> unwired;
    std::vector<Ref<Component>> listed; // running, or lately so; in the order in which they were enabled
    std::vector<Doomed> doomedObjects;
    std::vector<std::unique_ptr<Referable>> remains;
    int sceneSerial = 0;   // given to new top objects
    bool building = false; // a scene's builder is running

private:
    void callRunning(void (Component::*step)());
};

} // namespace kestrava
