// Component: behaviour or data on a scene object, driven by the frame.
//
// A component must be copy-constructible, since a deep copy of its object copies it: its Refs are remapped, a member
// wrapped in Uncopied starts afresh, and the copy goes through the whole life cycle again from onCreate.
// The constructor only sets fields; object() is there from the moment SceneObject::add returns.
#pragma once

#include "platform/core/ref.h"
#include "platform/core/routine.h"

#include <memory>

namespace kestrava {

class SceneObject;

class Component : public Referable {
public:
    SceneObject& object() const { return *attachedTo; }

    // The component's own switch. Switching it off does not stop its routines.
    bool enabled() const { return switchedOn; }
    void setEnabled(bool enabled);
    // Whether onCreate has been called.
    bool created() const { return life->created; }
    // Between onEnable and onDisable: created, enabled, and on an object that is active in a scene.
    bool running() const { return life->running; }

    // Runs the routine up to its first wait. Nothing runs unless the object is active in a scene.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutines();

    // Takes this component, not its object, away at once.
    void destroyComponentNow();

protected:
    Component() = default;
    Component(const Component&) = default;

    // Once, when the wiring is done and the object is active in a scene, enabled or not. onEnable follows at once.
    virtual void onCreate() {}
    virtual void onEnable() {}
    // Once, before the first onFrame.
    virtual void onFirstFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    // After routines and animation.
    virtual void onLateFrame() {}
    virtual void onDisable() {}
    // Only if onCreate was called. Refs to everything being destroyed along with it still hold here.
    virtual void onDestroy() {}

private:
    friend class SceneObject;
    friend class World;

    struct Life {
        bool wired = false;
        bool created = false;
        bool running = false;
        bool listed = false; // in the world's list of components to call
        bool hadFirstFrame = false;
        bool hasRoutines = false;
        bool ending = false;
    };

    // Makes the calls that bring the life cycle in line with the switches of the component and its object.
    void updateLife();
    void endLife();
    void call(void (Component::*step)());

    SceneObject* attachedTo = nullptr;
    std::unique_ptr<Component> (*copier)(const Component&) = nullptr;
    bool switchedOn = true;
    Uncopied<Life> life;
};

} // namespace kestrava
