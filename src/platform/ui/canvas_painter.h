// Draws every canvas over what the bound framebuffer holds. Needs a current OpenGL ES 3 context. Not for game code.
#pragma once

#include "platform/render/texture_cache.h"
#include "platform/ui/quad_list.h"

namespace kestrava {

class CanvasPainter {
public:
    explicit CanvasPainter(TextureCache& textures);

    void draw();

private:
    void gather();
    void uploadGlyphs();

    TextureCache& textures;
    QuadList quads;
    std::vector<QuadList::Vertex> vertices;
    gl::Program program;
    gl::VertexArray array;
    gl::TextureObject glyphs;
};

} // namespace kestrava
