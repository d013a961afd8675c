// Draws what the scene's cameras see. It only reads the scene, and needs a current OpenGL ES 3 context while it lives.
#pragma once

#include "platform/render/easel.h"
#include "platform/render/mesh_painter.h"
#include "platform/render/quad_painter.h"
#include "platform/render/sky_painter.h"

#include <set>

namespace kestrava {

class Renderer {
public:
    explicit Renderer(TextureCache& textures);

    Smoothing smoothing = Smoothing::Multisampled;

    // Fills the cameras' render targets, then the whole of the bound framebuffer, which needs neither depth nor
    // samples. Leaves that bound, with its viewport set and with depth testing, culling and blending off.
    void draw(glm::ivec2 size);

    // The picture in the bound framebuffer.
    static Texture readPixels(glm::ivec2 size);

private:
    using EaselKind = std::tuple<int, int, Smoothing>; // with its width and height

    Easel& easelOf(glm::ivec2 size);
    void drawTarget(const Camera& camera);
    void drawCamera(const Camera& camera, const Easel& easel, bool first);
    void forgetUnused();

    TextureCache& textures;
    std::map<EaselKind, Easel> easels;
    std::set<EaselKind> usedThisFrame;
    MeshPainter meshPainter;
    SkyPainter skyPainter;
    QuadPainter quadPainter;
};

} // namespace kestrava
