// ScrollView: a window on a larger child, moved by wheel, drag and momentum. ScrollBar shows and sets its place.
#pragma once

#include "platform/ui/control.h"

namespace kestrava {

class Rect;

class ScrollView final : public Component, public DragListener {
public:
    // A child with its pivot and anchor at the top left. Moving it by hand scrolls too.
    Ref<Rect> content;
    bool horizontal = false; // the ways in which the player may scroll
    bool vertical = true;

    // Canvas units hidden to the left and above, and the most that can be.
    vec2 offset() const;
    vec2 range() const;
    void scrollTo(vec2 offset);
    bool isFlying() const;
    void stop() { *motion = {}; }
    // Scrolls every view around the object just far enough to show it.
    static void reveal(const SceneObject& object);

    bool scrollsAlong(vec2 direction) const;
    void turnWheel(vec2 notches);

private:
    struct Motion {
        vec2 velocity;
        vec2 dragStart;
        vec2 lastOffset;
        bool dragging = false;
    };

    vec2 freedom() const { return {horizontal, vertical}; }
    void onDragBegin(const PointerEvent&) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent&) override { motion->dragging = false; }
    void onLateFrame() override;
    void onDisable() override { stop(); }

    Uncopied<Motion> motion;
};

// On the Rect of the bar's track. It fades out by its Group while there is nothing to scroll.
class ScrollBar final : public Component, public DragListener {
public:
    Ref<ScrollView> view;
    Ref<Rect> handle;
    int axis = 1; // 0 for a horizontal bar

private:
    // Along the track, from 0 at the left or top to 1.
    float fractionAt(vec2 pixel) const;
    float handleLength() const;
    float handleStart() const;
    bool dragsAtOnce() const override { return true; }
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onLateFrame() override;

    float grip = 0; // from the handle's start to the pointer
};

} // namespace kestrava
