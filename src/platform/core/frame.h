// One frame of the game, without drawing, which only reads what a frame leaves behind.
#pragma once

#include "platform/core/event.h"

#include <functional>

namespace kestrava {

// Where the platform's services join the frame, in this order.
enum class FrameStage {
    Begin,       // the clock has moved: poll sockets. Then the main-thread queue and the first frames.
    Input,       // deliver pointer and key events
    PhysicsStep, // after the components' onPhysicsStep, as often as game time asks. Then onFrame and the routines.
    Animation,   // pose the skeletons. Then onLateFrame, destruction and scene loads.
    End,         // lay out, save
    Reset        // not part of a frame: raised by resetWorld() once every object is gone
};

Event<>& frameStage(FrameStage stage);

void stepFrame(float realSeconds);

// Destroys every object, forgets pending work and sets the clock back: at exit, and between tests.
void resetWorld();

// Process-wide state that belongs to one run of the game, such as who is playing, is forgotten with its world, so that
// a second run in the process begins as the first did. Call it at static initialisation, where the state is defined:
//     const bool forgotten = forgetAtReset([] { cache.clear(); });
bool forgetAtReset(std::function<void()> forget);

// How many scene objects exist, templates included.
std::size_t countSceneObjects();

} // namespace kestrava
