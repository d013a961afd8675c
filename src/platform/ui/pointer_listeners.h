// The interfaces through which a component hears of the pointer, on a Rect or on a collider in the world.
// An event goes to the object under the pointer or, failing that, to its nearest ancestor with such a listener.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/input/input_event.h"

namespace kestrava {

class SceneObject;

struct PointerEvent {
    PointerId id = mouseId;
    vec2 position; // screen pixels, y up
    vec2 movement; // since the last frame
    vec2 pressPosition;
    int tapCount = 0;         // 2 for a double click or double tap
    Ref<SceneObject> over;    // what is under the pointer, apart from what it drags
    Ref<SceneObject> dragged; // the object of the DragListener
};

class PointerTarget {
protected:
    virtual ~PointerTarget() = default;
};

class PointerListener : public virtual PointerTarget {
public:
    // When the first pointer comes over the object or anything below it, and when the last one has left.
    virtual void onPointerEnter() {}
    virtual void onPointerExit() {}
    // While one pointer holds the object, presses of others on it are ignored.
    virtual void onPointerDown(const PointerEvent&) {}
    // Follows every onPointerDown, wherever the pointer is by then.
    virtual void onPointerUp(const PointerEvent&) {}
    // After onPointerUp, when released over the same object without having dragged anything.
    virtual void onClick(const PointerEvent&) {}
};

// Inside a ScrollView, a finger that sets off at once in its direction scrolls instead; the mouse always drags.
class DragListener : public virtual PointerTarget {
public:
    virtual void onDragBegin(const PointerEvent&) {}
    // At the beginning, and whenever the pointer has moved.
    virtual void onDrag(const PointerEvent&) {}
    // After the drop, if there is one.
    virtual void onDragEnd(const PointerEvent&) {}
    // Whether the press itself begins the drag, as on a slider.
    virtual bool dragsAtOnce() const { return false; }
};

class DropListener : public virtual PointerTarget {
public:
    virtual void onDrop(const PointerEvent&) = 0;
};

} // namespace kestrava
