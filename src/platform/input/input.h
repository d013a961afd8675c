// Mouse, fingers and keyboard as they stand in this frame. Positions are screen pixels, y up.
#pragma once

#include "platform/input/input_event.h"

#include <span>

namespace kestrava {

struct Pointer {
    PointerId id = mouseId;
    glm::vec2 position;
    glm::vec2 movement; // since the last frame
    bool down = false;
    bool pressed = false;  // in this frame; never in the same frame as `released`
    bool released = false; // in this frame
    int tapCount = 0;      // 2 for the second press of a double click or double tap
};

namespace Input {

// The first finger while it touches, else the mouse. Further fingers never disturb it.
const Pointer& pointer();
const Pointer& mouse();
// Oldest first. A finger is still listed in the frame in which it lifts.
std::span<const Pointer> touches();
// Notches turned in this frame.
glm::vec2 wheel();

bool keyHeld(Key key);
bool keyPressed(Key key);
bool controlHeld();
bool shiftHeld();
// The arrow keys and W, A, S, D as -1, 0 or 1 on each axis; zero while the player types into a field.
glm::vec2 keyAxes();
// This frame's key presses, their repeats and the typed text, in order.
std::span<const InputEvent> keystrokes();

// Queues an event for a coming frame.
void post(InputEvent event);
// Takes in queued events, but none past a press or release: however slow the frames, the game sees each one.
void beginFrame(float realSeconds);
// Forgets all state and queued events.
void reset();

} // namespace Input
} // namespace kestrava
