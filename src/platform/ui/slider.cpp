/*
 * Turns a pointer position into a value on a track, and a value back into anchors for the fill and
 * handles. Dragging and setting from code share one path: the value is limited, stored, shown, and
 * announced only if the stored result differs. The bounds must therefore be in place before a
 * value is set.
 */
#include "platform/ui/slider.h"

#include "platform/ui/rect.h"

namespace kestrava {

float TrackControl::allowedValue(float value) const {
    // Rounding comes before the bounds, so a bound that is not whole can still be returned.
    return std::max(minimum, std::min(wholeNumbers ? std::round(value) : value, maximum));
}

float TrackControl::valueAt(vec2 pixel) const {
    const Area area = track->area();
    // May lie outside 0 to 1 when the pointer leaves the track; allowedValue brings the result
    // back. On a track 200 wide, 50 from its left with bounds 0 and 10 gives 2.5, or 3 in whole
    // numbers.
    const float fraction = (track->placement().toLocal(pixel).x - area.min.x) / std::max(area.size().x, 1.0f);
    return allowedValue(glm::mix(minimum, maximum, fraction));
}

void TrackControl::span(Ref<Rect> rect, float from, float to) const {
    if (!rect) return;
    rect->anchorMin.x = fractionOf(from);
    rect->anchorMax.x = fractionOf(to);
}

float TrackControl::fractionOf(float value) const {
    // An empty range would divide by zero.
    return maximum > minimum ? (value - minimum) / (maximum - minimum) : 0;
}

void Slider::setValue(float value) {
    const float before = current;
    setValueSilently(value);
    if (current != before) changed.raise(current);
}

void Slider::setValueSilently(float value) {
    current = allowedValue(value);
    span(fill, minimum, current);
    span(handle, current, current);
}

void Slider::onDrag(const PointerEvent& event) {
    if (usable()) setValue(valueAt(event.position));
}

void RangeSlider::setRange(float newLow, float newHigh) {
    const vec2 before = range;
    setRangeSilently(newLow, newHigh);
    if (range != before) changed.raise(low(), high());
}

void RangeSlider::setRangeSilently(float newLow, float newHigh) {
    // A high end below the low one is raised to it, so low never passes high.
    range = {allowedValue(newLow), allowedValue(std::max(newLow, newHigh))};
    span(fill, low(), high());
    span(lowHandle, low(), low());
    span(highHandle, high(), high());
}

void RangeSlider::onDrag(const PointerEvent& event) {
    if (!usable()) return;
    // The end is picked once and kept for the whole drag. With 2 and 8, a first value of 4 is
    // below the middle, 5, and takes the low end.
    const float value = valueAt(event.position);
    // When both handles lie on one spot, the way in which the pointer leaves it picks the end.
    if (heldEnd == End::Undecided && !(value == low() && value == high()))
        heldEnd = value < (low() + high()) / 2 ? End::Low : End::High;
    if (heldEnd == End::Low) setRange(std::min(value, high()), high());
    if (heldEnd == End::High) setRange(low(), value);
}

} // namespace kestrava
