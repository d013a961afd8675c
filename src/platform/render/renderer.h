// Draws what the scene's cameras see. It only reads the scene, and needs a current OpenGL ES 3 context while it lives.
#pragma once

#include "platform/render/mesh_painter.h"
#include "platform/render/quad_painter.h"
#include "platform/render/sky_painter.h"

namespace kestrava {

class Renderer {
public:
    explicit Renderer(TextureCache& textures);

    bool smoothEdges = true;

    // Fills the cameras' render targets, then the whole of the bound framebuffer, which needs neither depth nor
    // samples. Leaves that bound, with its viewport set and with depth testing, culling and blending off.
    void draw(glm::ivec2 size);

    // The picture in the bound framebuffer.
    static Texture readPixels(glm::ivec2 size);

private:
    // Where cameras draw before the result is copied to where it is wanted.
    struct Easel {
        Easel(glm::ivec2 size, int samples);
        void copyTo(GLuint framebuffer, bool upsideDown) const;

        gl::Framebuffer drawn;
        std::optional<gl::Framebuffer> resolved; // when `drawn` has several samples
        bool used = true;                        // in this frame
    };

    Easel& easelOf(glm::ivec2 size);
    void drawTarget(const Camera& camera);
    void drawCamera(const Camera& camera, const Easel& easel, bool first);
    void forgetUnused();

    TextureCache& textures;
    std::map<std::tuple<int, int, int>, Easel> easels; // by width, height and samples
    MeshPainter meshPainter;
    SkyPainter skyPainter;
    QuadPainter quadPainter;
};

} // namespace kestrava
