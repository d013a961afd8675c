// Slider and RangeSlider: one value, or two, chosen along a horizontal track.
#pragma once

#include "platform/ui/control.h"

namespace kestrava {

class Rect;

class TrackControl : public Control, public DragListener {
public:
    // Set these before the value.
    float minimum = 0;
    float maximum = 1;
    bool wholeNumbers = false;

    Ref<Rect> track; // the handles and the fill are its children
    Ref<Rect> fill;

protected:
    float allowedValue(float value) const;
    float valueAt(vec2 pixel) const;
    // Puts a child of the track between two values.
    void span(Ref<Rect> rect, float from, float to) const;
    bool dragsAtOnce() const override { return true; }

private:
    float fractionOf(float value) const;
};

class Slider final : public TrackControl {
public:
    Event<float> changed;
    Ref<Rect> handle;

    float value() const { return current; }
    // Raises `changed` when the value is new.
    void setValue(float value);
    void setValueSilently(float value);

private:
    void onCreate() override { setValueSilently(current); }
    void onDrag(const PointerEvent& event) override;

    float current = 0;
};

class RangeSlider final : public TrackControl {
public:
    Event<float, float> changed; // low, high
    Ref<Rect> lowHandle;
    Ref<Rect> highHandle;

    float low() const { return range.x; }
    float high() const { return range.y; }
    // Raises `changed` when either end is new.
    void setRange(float low, float high);
    void setRangeSilently(float low, float high);

private:
    enum class End { Undecided, Low, High };

    void onCreate() override { setRangeSilently(low(), high()); }
    void onDragBegin(const PointerEvent&) override { heldEnd = End::Undecided; }
    void onDrag(const PointerEvent& event) override;

    vec2 range{0, 1};
    End heldEnd = End::Undecided;
};

} // namespace kestrava
