// Joystick: a handle that a pointer pushes about inside its Rect, and that springs back.
#pragma once

#include "platform/ui/control.h"

namespace kestrava {

class Rect;

class Joystick final : public Control, public DragListener {
public:
    Ref<Rect> handle;
    vec2 axes{1, 1};    // 0 locks an axis
    float reach = 0.6f; // of the half size, at which the push is full

    // At most 1 long; x to the right, y up.
    vec2 value() const { return push->value; }
    float horizontal() const { return value().x; }
    float vertical() const { return value().y; }
    // Lets go, as if the pointer had lifted.
    void release();

private:
    struct Push {
        vec2 value;
        bool held = false;
    };

    bool dragsAtOnce() const override { return true; }
    void onDragBegin(const PointerEvent&) override { push->held = usable(); }
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent&) override { release(); }
    void onDisable() override;

    Uncopied<Push> push;
};

} // namespace kestrava
