// Draws a whole frame: the world, then the interface. Needs a current OpenGL ES 3 context while it lives.
#pragma once

#include "platform/render/renderer.h"
#include "platform/ui/canvas_painter.h"

namespace kestrava {

class Display {
public:
    // Into the bound framebuffer, which is of screenSize().
    void draw();
    // Told how long each frame's work took, it smooths edges only as finely as the machine can afford.
    void keepUp(float frameSeconds) { world.smoothing = governor.choose(frameSeconds); }

private:
    TextureCache textures;
    Renderer world{textures};
    CanvasPainter canvases{textures};
    SmoothingGovernor governor;
};

} // namespace kestrava
