/*
 * Draws one frame. Cameras with a render target go first, so that their pictures are ready for the
 * others; the rest paint one over another on an easel of the screen's size, which is then copied
 * to the framebuffer bound on entry. For each camera the order is shadows, solid meshes, sky,
 * blended meshes, quads. Easels outlive the frame, but those it did not use are dropped at its
 * end.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"

#include <algorithm>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kestrava {
namespace {

// A software renderer allocates and frees tens of megabytes in every frame. Handing them back to the system each time
// costs more than the drawing does.
void keepFreedMemory() {
#ifdef __GLIBC__
    // Freed memory at the top of the heap is kept until it passes 256 MiB, and blocks under 32 MiB
    // come from the heap rather than from mappings that are returned as soon as they are freed.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

void clear(Color color) {
    // The blend function set in Renderer::draw expects premultiplied colours: red at half opacity
    // is stored as (0.5, 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

Renderer::Renderer(TextureCache& textures) : textures(textures), quadPainter(textures) {
    keepFreedMemory();
}

void Renderer::draw(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return;
    // Asked before any drawing, because the easels and targets bind framebuffers of their own.
    const GLuint screen = gl::boundFramebuffer();
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);

    std::vector<Camera*> cameras = Camera::allRunning();
    // Stable, so cameras of equal order keep their order in the list.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    for (const Camera* camera : cameras)
        if (camera->target) drawTarget(*camera);

    std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });
    // After the erasure, front() is the lowest camera on the screen. It must clear the easel
    // whatever its backdrop, as the easel may still hold the last frame.
    for (const Camera* camera : cameras) drawCamera(*camera, easelOf(size), camera == cameras.front());
    if (!cameras.empty()) easelOf(size).copyTo(screen, false);

    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    glViewport(0, 0, size.x, size.y);
    if (cameras.empty()) clear({0, 0, 0, 1});
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    forgetUnused();
}

Texture Renderer::readPixels(glm::ivec2 size) {
    const std::size_t rowLength = std::size_t{4} * size.x;
    std::vector<std::uint8_t> bottomFirst(rowLength * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());

    Texture picture{.name = "Screen", .width = size.x, .height = size.y};
    // OpenGL gives the bottom row first, so rows are copied from the last to the first.
    for (auto rowEnd = bottomFirst.end(); rowEnd != bottomFirst.begin(); rowEnd -= rowLength)
        picture.pixels.insert(picture.pixels.end(), rowEnd - rowLength, rowEnd);
    for (std::size_t pixel = 0; pixel < picture.pixels.size(); pixel += 4) {
        const int alpha = picture.pixels[pixel + 3];
        // Undoes the premultiplication: a channel of 64 under an alpha of 128 becomes 127. An
        // alpha of 0 would divide by zero, and one of 255 changes nothing.
        if (alpha == 0 || alpha == 255) continue;
        for (std::uint8_t& channel : std::span(picture.pixels).subspan(pixel, 3))
            channel = static_cast<std::uint8_t>(std::min(channel * 255 / alpha, 255));
    }
    return picture;
}

Easel& Renderer::easelOf(glm::ivec2 size) {
    const EaselKind kind{size.x, size.y, smoothing};
    usedThisFrame.insert(kind);
    // An easel is built only for a new kind. References into a map survive later insertions, so
    // callers may hold one while others are added.
    return easels.try_emplace(kind, size, smoothing).first->second;
}

void Renderer::drawTarget(const Camera& camera) {
    const glm::ivec2 size{camera.target->width, camera.target->height};
    if (size.x <= 0 || size.y <= 0) return;
    Easel& easel = easelOf(size);
    drawCamera(camera, easel, true);

    gl::Framebuffer target(size);
    target.addTexture(GL_COLOR_ATTACHMENT0, textures.bind(camera.target));
    easel.copyTo(target.id(), true);
}

void Renderer::drawCamera(const Camera& camera, const Easel& easel, bool first) {
    const DrawList list = gatherDrawList(camera, easel.size());
    glEnable(GL_DEPTH_TEST);
    // Comes before the easel is bound, so that this binding decides where everything after it is
    // drawn.
    meshPainter.castShadows(list);

    easel.bind();
    const SharedSky sky = camera.backdrop == Backdrop::Sky ? camera.skyInUse() : nullptr;
    if (first || camera.backdrop != Backdrop::None) clear(sky ? Color(sky->ground, 1) : camera.color);
    // Each camera starts with fresh depth, so its scene lies over those of earlier cameras however
    // near they were.
    glClear(GL_DEPTH_BUFFER_BIT);

    meshPainter.drawSolid(list);
    // After the solid meshes, so that it fills only what they left open, and before the blended
    // ones, which need it behind them.
    if (sky) skyPainter.draw(sky, list.viewpoint);
    meshPainter.drawBlended(list);
    quadPainter.draw(list);
}

void Renderer::forgetUnused() {
    std::erase_if(easels, [&](const auto& entry) { return !usedThisFrame.contains(entry.first); });
    usedThisFrame.clear();
    meshPainter.forgetUnused();
    skyPainter.forgetUnused();
    textures.forgetUnused();
}

} // namespace kestrava
