// Draws a whole frame: the world, then the interface. Needs a current OpenGL ES 3 context while it lives.
#pragma once

#include "platform/render/renderer.h"
#include "platform/ui/canvas_painter.h"

namespace kestrava {

class Display {
public:
    // Into the bound framebuffer, which is of screenSize().
    void draw();

private:
    TextureCache textures;
    Renderer world{textures};
    CanvasPainter canvases{textures};
};

} // namespace kestrava
