// Turns the window system's events into the game's own.
#pragma once

#include "platform/input/input_event.h"

union SDL_Event;

namespace kestrava {

// `windowSize` is in the window system's points, which on a dense display are larger than pixels.
std::optional<InputEvent> translateInput(const SDL_Event& event, glm::vec2 windowSize);

} // namespace kestrava
