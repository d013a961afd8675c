/*
 * Works out where rectangles lie by walking from the screen down through the parents, each
 * RectFrame entering the next Rect. Nothing is cached, so every query repeats the walk and sees
 * changed fields at once.
 */
#include "platform/ui/rect.h"

#include "platform/input/screen.h"

namespace kestrava {
namespace {

constexpr vec2 designSize{1920, 1080};

} // namespace

float canvasScale() {
    const vec2 ratio = screenSize() / designSize;
    // The smaller ratio keeps the whole design size visible: a 1280 by 960 window gives 2/3, and
    // so a canvas of 1920 by 1440.
    return std::min(ratio.x, ratio.y);
}

vec2 canvasSize() {
    return screenSize() / canvasScale();
}

void Rect::pin(vec2 anchor, vec2 offset) {
    anchorMin = anchorMax = pivot = anchor;
    position = offset;
}

void Rect::stretch(Margins margins) {
    anchorMin = Anchor::bottomLeft;
    anchorMax = Anchor::topRight;
    sizing = {};
    size = -margins.total();
    // Offsets the pivot from its anchor point: with margins of 10 left and 20 right and a centred
    // pivot, size is -30 and position 10 - 15 = -5.
    position = vec2(margins.left, margins.bottom) + size * pivot;
}

void Rect::moveInto(Ref<SceneObject> parent) {
    // Read before the parent changes. Only the pivot's place is kept; turn and scale follow the
    // new parent.
    const vec2 pixel = screenPosition();
    object().setParent(parent, Keep::Local);
    setScreenPosition(pixel);
}

vec2 Rect::extent() const {
    return extentIn(RectFrame::around(object()).area.size());
}

Placement Rect::placement() const {
    return RectFrame::around(object()).enter(*this).placement;
}

void Rect::setScreenPosition(vec2 pixel) {
    const RectFrame parent = RectFrame::around(object());
    position = parent.placement.toLocal(pixel) - parent.area.at(glm::mix(anchorMin, anchorMax, pivot));
}

vec2 Rect::extentIn(vec2 parentExtent) const {
    vec2 result = parentExtent * (anchorMax - anchorMin) + size;
    for (const int axis : {0, 1})
        if (sizing[axis] != Sizing::Fixed && laidOut[axis]) result[axis] = *laidOut[axis];
    return glm::max(result, 0.0f);
}

Placement Rect::placementIn(const Placement& parent, const Area& parentArea) const {
    const float angle = glm::radians(rotation);
    const vec2 along = rotation == 0 ? vec2(1, 0) : vec2(std::cos(angle), std::sin(angle));
    return {parent.toScreen(parentArea.at(glm::mix(anchorMin, anchorMax, pivot)) + position),
            parent.axes * glm::mat2(along * scale.x, vec2(-along.y, along.x) * scale.y)};
}

RectFrame RectFrame::around(const SceneObject& object) {
    const Ref<SceneObject> parent = object.parent();
    const Ref<Rect> rect = parent ? parent->get<Rect>() : nullptr;
    // A parent without a Rect ends the walk, and the object is anchored in the whole screen.
    return rect ? around(*parent).enter(*rect) : RectFrame();
}

RectFrame RectFrame::enter(const Rect& child) const {
    return {child.placementIn(placement, area), child.areaOf(child.extentIn(area.size()))};
}

} // namespace kestrava
