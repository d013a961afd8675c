// Draws the sprites and particles of a draw list, over the meshes.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/texture_cache.h"

namespace kestrava {

class QuadPainter {
public:
    explicit QuadPainter(TextureCache& textures);

    void draw(const DrawList& list);

private:
    TextureCache& textures;
    Sprite disc;
    gl::Program program;
    gl::VertexArray corners;
};

} // namespace kestrava
