/*
 * Holds the surface size in one shared variable and raises any side below one pixel to one.
 */
#include "platform/input/screen.h"

#include <algorithm>

namespace kestrava {
namespace {

glm::vec2 currentSize{1280, 720};

} // namespace

glm::vec2 screenSize() {
    return currentSize;
}

void setScreenSize(glm::vec2 pixels) {
    currentSize = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
}

} // namespace kestrava
