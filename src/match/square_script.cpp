/*
 * Lights a board square by tinting its sprite and, depending on the mark, showing an emblem and a
 * beacon. setMark() drives all three from one value, while changeColor() and
 * highlightTemporarily() touch the tint alone.
 */
#include "match/square_script.h"

#include "figures/figure_holder.h"
#include "platform/core/scene_object.h"
#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

#include <fmt/core.h>

namespace kestrava {

void cgSquareScript::onCreate() {
    // Taken before setMark(), which paints with it; the other way round, the sprite's own colour
    // would be overwritten first.
    startColor = sprite->color;
    setMark(Mark::None);
}

Ref<FigureHolder> cgSquareScript::holder() const {
    return object().get<FigureHolder>();
}

float cgSquareScript::width() const {
    return sprite->size.x;
}

void cgSquareScript::changeColor(Color color) {
    sprite->color = color;
    // A fully transparent square is switched off instead of drawn.
    sprite->setEnabled(color.a > 0);
}

void cgSquareScript::highlightTemporarily(Color color) {
    // Ends an earlier highlight, which would otherwise cut this one short: started at 0 and 3
    // seconds, the first would reset the colour at 5 instead of 8.
    stopRoutines();
    startRoutine(highlight(color));
}

Routine cgSquareScript::highlight(Color color) {
    changeColor(color);
    co_await seconds(5);
    changeColor(startColor);
}

Color cgSquareScript::colorOf(Mark mark) const {
    switch (mark) {
    case Mark::Selected:
    case Mark::MoveOrigin: return recentSelectedColor;
    case Mark::Target:
    case Mark::Capture: return legalMoveToColor;
    case Mark::MoveDestination: return recentMoveColor;
    // None and Check keep the start colour, so a check shows only through its emblem.
    default: return startColor;
    }
}

void cgSquareScript::setMark(Mark newMark) {
    currentMark = newMark;
    changeColor(colorOf(newMark));
    if (beacon) beacon->setEnabled(newMark == Mark::Target);
    if (!emblem) return;
    const auto look = emblems.find(newMark);
    emblem->setEnabled(look != emblems.end());
    // A mark without an entry in `emblems` leaves the emblem hidden.
    if (look == emblems.end()) return;
    emblem->sprite = look->second.sprite;
    emblem->color = look->second.color;
}

void cgSquareScript::addDebugText(int number) const {
    const Ref<SceneObject> note = SceneObject::create("Text");
    note->add<Canvas>();
    const Ref<Rect> rect = note->add<Rect>();
    // Dividing by the screen size gives a fraction of the view, which serves as the anchor.
    const vec2 inView = vec2(Camera::topmost()->worldToScreen(object().position())) / screenSize();
    rect->anchorMin = rect->anchorMax = inView + vec2(-0.02f, 0.05f);
    rect->pivot = Anchor::topLeft;
    rect->size = {200, 44};
    note->add<Text>(fmt::format("{} {}", uniqueName, number))->color = {1, 0.9216f, 0.0157f, 1};
}

} // namespace kestrava
