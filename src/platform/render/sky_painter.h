// Paints the sky wherever nothing solid has been drawn.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl.h"
#include "platform/render/shared_cache.h"

namespace kestrava {

class SkyPainter {
public:
    SkyPainter();

    void draw(const SharedSky& sky, const Viewpoint& viewpoint);
    void forgetUnused() { skies.forgetUnused(); }

private:
    struct Shapes {
        explicit Shapes(const Sky& sky);

        gl::VertexArray triangles;
        std::size_t domeCount, lightCount, cloudCount; // vertices
    };

    gl::Program program;
    SharedCache<Sky, Shapes> skies;
};

} // namespace kestrava
