/*
 * Each frame, route describes the mouse and the touches as events, settles what is hovered, and
 * then starts, moves or ends the press of each pointer. A press lives in `presses` from pointer
 * down to release, and that map also tells which objects are already held or dragged by some
 * pointer. Once a press has travelled far enough, it turns into a drag of the object it began on
 * or of a scroll view around it. The wheel comes last and goes straight to a scroll view.
 */
#include "platform/ui/pointer_router.h"

#include "platform/core/game_clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/interface.h"
#include "platform/ui/scroll_view.h"

#include <algorithm>

namespace kestrava {
namespace {

constexpr float dragDistance = 14;        // canvas units
constexpr double longPressSeconds = 0.35; // after which a finger picks a card up in any direction
constexpr double idleLookSeconds = 0.1;   // between hit tests under a resting mouse

template <class Listener>
bool listens(const Ref<Listener>& listener) {
    return listener && listener.template as<Component>()->running();
}

// Climbs from the object itself to the first one with a running listener of this kind; null if
// there is none.
template <class Listener>
Ref<SceneObject> nearest(Ref<SceneObject> object) {
    while (object && std::ranges::none_of(object->getAll<Listener>(), listens<Listener>)) object = object->parent();
    return object;
}

// Listeners on an object that was hidden meanwhile are told too, so that what they saw begin also ends.
template <class Listener, class... Parameters, class... Arguments>
void tell(Ref<SceneObject> object, void (Listener::*call)(Parameters...), const Arguments&... arguments) {
    if (!object) return;
    for (const Ref<Listener>& listener : object->getAll<Listener>())
        if (const Ref<Component> owner = listener.template as<Component>(); owner && owner->enabled())
            containFaults(owner.get(), [&] { (*listener.*call)(arguments...); });
}

Ref<ScrollView> scrollerFor(Ref<SceneObject> object, vec2 direction) {
    for (; object; object = object->parent()) {
        if (const auto view = object->get<ScrollView>(); listens(view) && view->scrollsAlong(direction)) return view;
        // Checked after the view, so a ScrollView on the canvas object itself still counts, but
        // nothing above it does.
        if (object->get<Canvas>()) break;
    }
    return {};
}

// Scrolling and sliding drop nothing.
bool isCarried(const SceneObject& dragged) {
    const Ref<DragListener> listener = dragged.get<DragListener>();
    return listens(listener) && !listener->dragsAtOnce() && !dragged.get<ScrollView>();
}

bool busy(const Pointer& pointer) {
    return pointer.down || pointer.released || pointer.movement != vec2(0);
}

} // namespace

void PointerRouter::route() {
    std::vector<Pointer> pointers(Input::touches().begin(), Input::touches().end());
    if (Input::pointer().id == mouseId || busy(Input::mouse())) pointers.push_back(Input::mouse());
    const vec2 wheel = Input::wheel();
    // With nothing going on, hover is still refreshed now and then, because objects can move under
    // a resting mouse.
    if (std::ranges::none_of(pointers, busy) && wheel == vec2(0)) {
        if (GameClock::unscaledNow() < nextIdleLook) return;
        nextIdleLook = GameClock::unscaledNow() + idleLookSeconds;
    }

    std::vector<PointerEvent> events;
    events.reserve(pointers.size());
    for (const Pointer& pointer : pointers) events.push_back(describe(pointer));
    updateHover(events);

    for (std::size_t index = 0; index < pointers.size(); ++index) {
        const PointerEvent& event = events[index];
        const auto held = presses.find(event.id);
        if (pointers[index].pressed) {
            press(event);
        } else if (held != presses.end()) {
            if (event.movement != vec2(0)) move(held->second, event);
            // Described afresh, because the move above may have begun a drag: the event must then
            // name the dragged object and look past it for what lies beneath.
            if (pointers[index].released) release(describe(pointers[index]));
        }
    }

    if (wheel == vec2(0)) return;
    const auto over = interfaceAt(Input::mouse().position);
    // A view that scrolls vertically is preferred, however far out it is; a horizontal one is
    // tried only when there is none.
    for (const vec2& direction : {vec2(0, 1), vec2(1, 0)})
        if (const auto view = scrollerFor(over, direction)) return view->turnWheel(wheel);
}

PointerEvent PointerRouter::describe(const Pointer& pointer) const {
    PointerEvent event{pointer.id, pointer.position, pointer.movement, pointer.position, pointer.tapCount};
    if (const auto held = presses.find(pointer.id); held != presses.end()) {
        event.pressPosition = held->second.position;
        event.dragged = held->second.dragged;
    }
    event.over = Interface::objectAt(pointer.position, event.dragged);
    return event;
}

void PointerRouter::updateHover(const std::vector<PointerEvent>& events) {
    const auto has = [](const auto& objects, const auto& object) {
        return std::ranges::find(objects, object) != objects.end();
    };
    const std::vector<Ref<SceneObject>> before = std::exchange(hovered, {});
    // Climbing ends at the first object already listed, since its ancestors were added along with
    // it. Two fingers on one button thus list it once, and it hears of an exit only when both have
    // left.
    for (const PointerEvent& event : events)
        for (auto object = event.over; object && !has(hovered, object); object = object->parent())
            hovered.push_back(object);

    for (const auto& object : before)
        if (!has(hovered, object)) tell(object, &PointerListener::onPointerExit);
    for (const auto& object : hovered)
        if (!has(before, object)) tell(object, &PointerListener::onPointerEnter);
}

void PointerRouter::press(const PointerEvent& event) {
    lastPressOver = event.over;
    Ref<SceneObject> listener = nearest<PointerListener>(event.over);
    // A second pointer on a held object gets no entry in `presses`, so route ignores its moves and
    // its release as well. A press over no listener is never taken and goes on to clear the focus.
    if (isTaken(listener)) return;
    if (const auto focused = Control::focused(); focused && !(event.over && event.over->isInside(focused->object())))
        Control::clearFocus();
    if (const auto view = event.over ? event.over->getInParents<ScrollView>() : nullptr) {
        if (view->isFlying()) listener = {}; // the press only catches the list
        view->stop();
    }

    // Entered before any listener is called, so that isTaken knows of it. The reference stays good
    // if other presses are added, as a map does not move its entries.
    Press& press = presses[event.id] = {event.position, GameClock::unscaledNow(), event.over, listener};
    tell(listener, &PointerListener::onPointerDown, event);
    const Ref<SceneObject> draggable = nearest<DragListener>(event.over);
    if (draggable && draggable->get<DragListener>()->dragsAtOnce()) beginDrag(press, draggable, event);
}

void PointerRouter::move(Press& press, const PointerEvent& event) {
    if (press.travelled) return tell(press.dragged, &DragListener::onDrag, event);
    const vec2 travel = event.position - press.position;
    // The threshold is in canvas units: at a canvasScale of 0.5, 14 units are 7 pixels.
    if (glm::length(travel) < dragDistance * canvasScale()) return;

    Ref<SceneObject> dragged = nearest<DragListener>(press.hit);
    const bool swipes = event.id != mouseId && GameClock::unscaledNow() - press.time < longPressSeconds;
    // A quick finger, or any pointer whose nearest drag listener is on a ScrollView, looks for a
    // view that scrolls the way it went. If none does, a quick finger drags the object after all.
    if (dragged && (swipes || dragged->get<ScrollView>())) {
        if (const auto view = scrollerFor(dragged, travel)) {
            dragged = view->object();
        } else if (dragged->get<ScrollView>()) {
            // The press has not travelled yet, so it can still end in a click, or scroll once its
            // direction suits a view.
            return;
        }
    }
    if (dragged) beginDrag(press, dragged, event);
}

void PointerRouter::beginDrag(Press& press, Ref<SceneObject> dragged, PointerEvent event) {
    press.travelled = true;
    if (press.held != dragged) {
        // Emptying `held` keeps release from sending a second onPointerUp. It also means that
        // isTaken can now only find the object in another pointer's press; in that case this press
        // stays travelled with nothing dragged, and ends without a click.
        tell(std::exchange(press.held, {}), &PointerListener::onPointerUp, event);
        if (isTaken(dragged)) return;
    }
    event.dragged = press.dragged = dragged;
    tell(dragged, &DragListener::onDragBegin, event);
    tell(dragged, &DragListener::onDrag, event);
}

void PointerRouter::release(const PointerEvent& event) {
    // The press leaves the map first, so its objects no longer count as taken while the listeners
    // below run. The id must have an entry, which route has checked.
    const Press press = presses.extract(event.id).mapped();
    // Decided before onPointerUp, whose listeners may change the tree.
    const bool clicks = !press.travelled && nearest<PointerListener>(event.over) == press.held;
    tell(press.held, &PointerListener::onPointerUp, event);
    if (clicks) tell(press.held, &PointerListener::onClick, event);
    if (press.dragged && isCarried(*press.dragged))
        tell(nearest<DropListener>(event.over), &DropListener::onDrop, event);
    tell(press.dragged, &DragListener::onDragEnd, event);
}

bool PointerRouter::isTaken(Ref<SceneObject> object) const {
    return object && std::ranges::any_of(presses, [&](const auto& entry) {
               return entry.second.held == object || entry.second.dragged == object;
           });
}

} // namespace kestrava
