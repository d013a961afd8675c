// The surface that the game is drawn on and pointed at. Screen positions are pixels from its bottom left, y up.
#pragma once

#include <glm/vec2.hpp>

namespace kestrava {

// In pixels; 1280 by 720 until a window says otherwise.
glm::vec2 screenSize();
void setScreenSize(glm::vec2 pixels);

} // namespace kestrava
