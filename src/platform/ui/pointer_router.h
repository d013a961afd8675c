// Turns each frame's mouse and fingers into calls of the pointer listeners.
#pragma once

#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/ui/pointer_listeners.h"

#include <map>

namespace kestrava {

class PointerRouter {
public:
    void route();
    // What the latest press of any pointer was over, as it was routed: the interface, an object in the world, or
    // nothing. What the press itself then brought up does not count.
    Ref<SceneObject> lastPressedOver() const { return lastPressOver; }

private:
    struct Press {
        vec2 position;
        double time = 0;
        Ref<SceneObject> hit;
        Ref<SceneObject> held; // until it is released or loses the press to a drag
        Ref<SceneObject> dragged;
        bool travelled = false; // has gone far enough to be a drag
    };

    PointerEvent describe(const Pointer& pointer) const;
    void updateHover(const std::vector<PointerEvent>& events);
    void press(const PointerEvent& event);
    void move(Press& press, const PointerEvent& event);
    void release(const PointerEvent& event);
    void beginDrag(Press& press, Ref<SceneObject> dragged, PointerEvent event);
    bool isTaken(Ref<SceneObject> object) const;

    std::map<PointerId, Press> presses;
    std::vector<Ref<SceneObject>> hovered;
    double nextIdleLook = 0;
    Ref<SceneObject> lastPressOver;
};

} // namespace kestrava
