/*
 * Turns a drag into a push of limited length and moves the handle to match.
 */
#include "platform/ui/joystick.h"

#include "platform/ui/rect.h"

namespace kestrava {

void Joystick::release() {
    *push = {};
    if (handle) handle->position = {};
}

void Joystick::onDrag(const PointerEvent& event) {
    if (!push->held) return;
    const Ref<Rect> rect = object().get<Rect>();
    const vec2 travel = glm::max(rect->extent() / 2.0f * reach, 1.0f);
    const vec2 offset = (rect->placement().toLocal(event.position) - rect->area().center()) / travel * axes;
    // In a Rect 200 wide with a reach of 0.6 the travel is 60, so a drag of 90 gives 1.5, cut to
    // 1.
    push->value = offset / std::max(glm::length(offset), 1.0f);
    if (handle) handle->position = push->value * travel;
}

void Joystick::onDisable() {
    Control::onDisable();
    release();
}

} // namespace kestrava
