/*
 * Moves a larger child behind a window and keeps a bar in step with it. The offset is not stored:
 * it is read back from the content's position, and nearly every move goes through scrollTo, which
 * clamps it. A drag places the content directly while the late frame measures its speed; after the
 * release the same late frame lets that speed carry on and die away. The bar keeps only its grip,
 * and works out the rest from the view's offset and range.
 */
#include "platform/ui/scroll_view.h"

#include "platform/core/game_clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace kestrava {
namespace {

constexpr float unitsPerNotch = 110;
constexpr float friction = 3.5f;   // the part of its speed that a fling loses in a second, as an exponent
constexpr float restingSpeed = 20; // units a second
constexpr float flyingSpeed = 200;
constexpr float speedResponse = 25; // how quickly the measured speed follows the pointer
constexpr float shortestHandle = 0.1f;
// Content moves left and up as its offset grows.
constexpr vec2 contentWay{-1, 1};

} // namespace

vec2 ScrollView::offset() const {
    return content->position * contentWay;
}

// Zero on an axis where the content is no larger than the window, so scrollTo then pins it to the
// start.
vec2 ScrollView::range() const {
    return glm::max(content->extent() - object().get<Rect>()->extent(), 0.0f);
}

void ScrollView::scrollTo(vec2 wanted) {
    content->position = glm::clamp(wanted, vec2(0), range()) * contentWay;
}

// Layout runs first so that the rectangles are current. The walk goes outward up to the nearest
// canvas, and both areas are read anew for each view because an inner view may just have moved the
// object.
void ScrollView::reveal(const SceneObject& object) {
    layOutNow(object);
    for (Ref<SceneObject> around = object.parent(); around; around = around->parent()) {
        if (const Ref<ScrollView> view = around->get<ScrollView>()) {
            const Area window = around->get<Rect>()->screenArea();
            const Area wanted = object.get<Rect>()->screenArea();
            // At most one term is nonzero on an axis if the object fits. A window from 100 to 300
            // and an object from 60 to 90 give a shift of 40 pixels.
            const vec2 shift = glm::max(window.min - wanted.min, 0.0f) + glm::min(window.max - wanted.max, 0.0f);
            view->scrollTo(view->offset() + shift / canvasScale() * contentWay);
        }
        if (around->get<Canvas>()) break;
    }
}

bool ScrollView::isFlying() const {
    return glm::length(motion->velocity) > flyingSpeed;
}

bool ScrollView::scrollsAlong(vec2 direction) const {
    const int axis = std::abs(direction.x) > std::abs(direction.y) ? 0 : 1;
    // Less than half a unit of hidden content does not count as scrollable.
    return freedom()[axis] * range()[axis] > 0.5f;
}

void ScrollView::turnWheel(vec2 notches) {
    stop();
    // Without vertical travel, an upright wheel scrolls sideways: notches of (0, -1) become a turn
    // of (1, 0), which is 110 units to the right.
    const vec2 turn = scrollsAlong({0, 1}) ? vec2(notches.x, -notches.y) : vec2(notches.x - notches.y, 0);
    scrollTo(offset() + turn * unitsPerNotch * freedom());
}

void ScrollView::onDragBegin(const PointerEvent&) {
    *motion = {.dragStart = offset(), .lastOffset = offset(), .dragging = true};
}

void ScrollView::onDrag(const PointerEvent& event) {
    // Measured from the start of the drag, not from the last event, so clamping at an edge adds up
    // no error.
    scrollTo(motion->dragStart + (event.position - event.pressPosition) / canvasScale() * contentWay * freedom());
}

void ScrollView::onLateFrame() {
    const float elapsed = GameClock::unscaledDelta();
    if (elapsed <= 0) return;
    if (motion->dragging) {
        const vec2 speed = (offset() - std::exchange(motion->lastOffset, offset())) / elapsed;
        // The weight depends on the elapsed time, so smoothing is alike at any frame rate. At 1/60
        // s about 66% of the old velocity stays.
        motion->velocity = glm::mix(speed, motion->velocity, std::exp(-speedResponse * elapsed));
        return;
    }
    motion->velocity *= glm::length(motion->velocity) < restingSpeed ? 0 : std::exp(-friction * elapsed);
    // Also brings back content that has shrunk or was moved too far.
    const vec2 wanted = offset() + motion->velocity * elapsed;
    scrollTo(wanted);
    // A difference means that scrollTo met an edge; without the stop, the fling would go on
    // pushing against it.
    if (offset() != wanted) stop();
}

float ScrollBar::fractionAt(vec2 pixel) const {
    const Area track = object().get<Rect>()->screenArea();
    const vec2 fraction = (pixel - track.min) / track.size();
    return axis == 0 ? fraction.x : 1 - fraction.y;
}

float ScrollBar::handleLength() const {
    // The visible share of the content: 400 units in a window of 100 have a range of 300, which
    // gives 0.25.
    return std::max(1 - view->range()[axis] / std::max(view->content->extent()[axis], 1.0f), shortestHandle);
}

float ScrollBar::handleStart() const {
    return view->offset()[axis] / std::max(view->range()[axis], 1.0f) * (1 - handleLength());
}

void ScrollBar::onDragBegin(const PointerEvent& event) {
    view->stop();
    grip = fractionAt(event.position) - handleStart();
    // A press beside the handle takes it by its middle, so the first drag event centres it on the
    // pointer.
    if (grip < 0 || grip > handleLength()) grip = handleLength() / 2;
}

void ScrollBar::onDrag(const PointerEvent& event) {
    vec2 offset = view->offset();
    // The inverse of handleStart. The lower bound keeps the division valid when the handle fills
    // the track.
    offset[axis] = (fractionAt(event.position) - grip) / std::max(1 - handleLength(), 0.001f) * view->range()[axis];
    view->scrollTo(offset);
}

void ScrollBar::onLateFrame() {
    const bool needed = view->scrollsAlong(axis == 0 ? vec2(1, 0) : vec2(0, 1));
    if (const Ref<Group> group = object().get<Group>()) {
        group->alpha = needed;
        group->catchesPointer = needed;
    }
    if (!needed) return;
    // Anchors grow upward but the offset grows downward, so a vertical bar is flipped: at offset 0
    // a handle of 0.25 spans 0.75 to 1.
    const float start = axis == 0 ? handleStart() : 1 - handleStart() - handleLength();
    handle->anchorMin[axis] = start;
    handle->anchorMax[axis] = start + handleLength();
}

} // namespace kestrava
