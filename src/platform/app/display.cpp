/*
 * Draws the canvases after the world, so that they lie on top.
 */
#include "platform/app/display.h"

#include "platform/input/screen.h"

namespace kestrava {

void Display::draw() {
    world.draw(screenSize());
    canvases.draw();
}

} // namespace kestrava
