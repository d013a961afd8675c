/*
 * Collects input events in a queue and turns them into a state that holds still for a whole frame.
 * post() stamps events with the clock; beginFrame() advances that clock, clears what belonged to
 * the last frame and applies events in order until one of them closes the frame. The query
 * functions only read the result. Everything lives in one state object, which reset() replaces.
 */
#include "platform/input/input.h"

#include "platform/input/device.h"
#include "platform/input/screen.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <bitset>
#include <deque>
#include <vector>

namespace kestrava::Input {
namespace {

constexpr double doubleTapSeconds = 0.4;
constexpr float doubleTapReach = 0.04f; // of the screen's height

using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

struct QueuedEvent {
    InputEvent event;
    double time = 0;
};

struct Tap {
    glm::vec2 position;
    double time = 0;
    int count = 0;
};

struct State {
    std::deque<QueuedEvent> queue;
    double clock = 0;
    // The mouse starts outside the screen, so it points at nothing until its first event.
    Pointer mouse{.position{-1, -1}};
    std::vector<Pointer> touches;
    // A copy of the pointer that leads, refreshed at the end of beginFrame(). Its id decides which
    // pointer is copied.
    Pointer primary = mouse;
    Tap lastTap;
    glm::vec2 wheel;
    KeySet held;
    KeySet pressed;
    std::vector<InputEvent> keystrokes;
} state;

// The result points into the list of touches, so it must not be kept once a finger is added or
// removed.
Pointer* findPointer(PointerId id) {
    if (id == mouseId) return &state.mouse;
    const auto found = std::ranges::find(state.touches, id, &Pointer::id);
    return found == state.touches.end() ? nullptr : &*found;
}

int countTap(glm::vec2 position, double time) {
    const Tap& last = state.lastTap;
    // Presses at 1.0, 1.3 and 1.6 seconds on one spot count 1, 2 and 3; another at 2.1 starts
    // again at 1. On a screen 1080 pixels high, the reach is 43.2 pixels.
    const bool follows = time - last.time <= doubleTapSeconds &&
                         glm::distance(position, last.position) <= doubleTapReach * screenSize().y;
    state.lastTap = {position, time, follows ? last.count + 1 : 1};
    return state.lastTap.count;
}

// Each apply() returns whether the frame may take in more events.
bool apply(const PointerInput& event, double time) {
    const bool press = event.action == PointerInput::Action::Press;
    // Only a press that finds no finger listed takes the lead, which is why a second finger leaves
    // the first in charge.
    if (press && state.touches.empty()) state.primary.id = event.id;
    Pointer* pointer = findPointer(event.id);
    if (!pointer && press) pointer = &state.touches.emplace_back(Pointer{.id = event.id, .position = event.position});
    // A move or release of a finger that was never pressed is dropped.
    if (!pointer) return true;

    if (event.id == mouseId && state.touches.empty()) state.primary.id = mouseId;
    // Several moves in one frame add up. A new finger was created at the event's position, so its
    // movement starts at zero.
    pointer->movement += event.position - pointer->position;
    pointer->position = event.position;
    // A press while already down, or a release while already up, only moves the pointer.
    if (event.action == PointerInput::Action::Move || pointer->down == press) return true;

    pointer->down = pointer->pressed = press;
    pointer->released = !press;
    if (press) pointer->tapCount = countTap(event.position, time);
    // Closing the frame here keeps a press and its release in separate frames.
    return false;
}

bool apply(const WheelInput& event, double) {
    state.wheel += event.notches;
    return true;
}

bool apply(const KeyInput& event, double) {
    const auto index = static_cast<std::size_t>(event.key);
    state.held[index] = event.down;
    if (!event.down) return true;
    state.keystrokes.emplace_back(event);
    // Repeats are listed as keystrokes, for text editing, but do not count as a new press.
    if (event.repeat) return true;
    state.pressed[index] = true;
    // Keys that type text leave the frame open, so fast typing does not lag by a frame per letter.
    // With Control held they are treated like other keys and close it. The comparison relies on
    // the letters coming first in Key.
    const bool typesText = (event.key <= Key::Z || event.key == Key::Space) && !controlHeld();
    return typesText;
}

bool apply(const TextInput& event, double) {
    state.keystrokes.emplace_back(event);
    return true;
}

void settle(Pointer& pointer) {
    pointer.movement = {};
    pointer.pressed = pointer.released = false;
}

void forgetLastFrame() {
    // A finger that lifted was kept for one frame so that its release could be seen; now it goes.
    std::erase_if(state.touches, [](const Pointer& touch) { return !touch.down; });
    std::ranges::for_each(state.touches, settle);
    settle(state.mouse);
    // The leading copy is settled too: if its finger has just been removed, nothing refreshes it,
    // and it would go on reporting the release.
    settle(state.primary);
    state.wheel = {};
    state.pressed.reset();
    state.keystrokes.clear();
}

float axis(Key less, Key otherLess, Key more, Key otherMore) {
    // Opposite keys held together cancel out to 0.
    return static_cast<float>((keyHeld(more) || keyHeld(otherMore)) - (keyHeld(less) || keyHeld(otherLess)));
}

} // namespace

const Pointer& pointer() {
    return state.primary;
}

const Pointer& mouse() {
    return state.mouse;
}

std::span<const Pointer> touches() {
    return state.touches;
}

glm::vec2 wheel() {
    return state.wheel;
}

bool keyHeld(Key key) {
    // A key pressed and let go within one frame still counts as held in that frame.
    return state.held[static_cast<std::size_t>(key)] || keyPressed(key);
}

bool keyPressed(Key key) {
    return state.pressed[static_cast<std::size_t>(key)];
}

bool controlHeld() {
    return keyHeld(Key::LeftControl) || keyHeld(Key::RightControl);
}

bool shiftHeld() {
    return keyHeld(Key::LeftShift) || keyHeld(Key::RightShift);
}

glm::vec2 keyAxes() {
    if (device().isTyping()) return {};
    return {axis(Key::Left, Key::A, Key::Right, Key::D), axis(Key::Down, Key::S, Key::Up, Key::W)};
}

std::span<const InputEvent> keystrokes() {
    return state.keystrokes;
}

void post(InputEvent event) {
    // The time is that of posting, so waiting in the queue does not stretch the gap between two
    // taps.
    state.queue.push_back({std::move(event), state.clock});
}

void beginFrame(float realSeconds) {
    state.clock += realSeconds;
    forgetLastFrame();
    // The event that closes the frame is removed as well, because the pop runs before the
    // condition is tested again.
    for (bool more = true; more && !state.queue.empty(); state.queue.pop_front()) {
        const QueuedEvent& next = state.queue.front();
        more = std::visit([&](const auto& event) { return apply(event, next.time); }, next.event);
    }
    if (const Pointer* primary = findPointer(state.primary.id)) state.primary = *primary;
}

void reset() {
    state = {};
}

} // namespace kestrava::Input
