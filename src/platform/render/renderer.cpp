#include "platform/render/renderer.h"

#include "platform/render/camera.h"

#include <algorithm>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kestrava {
namespace {

constexpr int smoothSamples = 4; // every OpenGL ES 3 driver has them

// A software renderer allocates and frees tens of megabytes in every frame. Handing them back to the system each time
// costs more than the drawing does.
void keepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

void clear(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void copy(const gl::Framebuffer& from, GLuint to, bool upsideDown) {
    const glm::ivec2 size = from.size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, upsideDown ? size.y : 0, size.x, upsideDown ? 0 : size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace

Renderer::Easel::Easel(glm::ivec2 size, int samples) : drawn(size) {
    drawn.addStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    drawn.addStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    if (samples > 0) resolved.emplace(size).addStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8);
}

// Samples can only be resolved into the same format, the same way up, and a window's format is not ours to choose.
void Renderer::Easel::copyTo(GLuint framebuffer, bool upsideDown) const {
    if (resolved) copy(drawn, resolved->id(), false);
    copy(resolved ? *resolved : drawn, framebuffer, upsideDown);
}

Renderer::Renderer(TextureCache& textures) : textures(textures), quadPainter(textures) {
    keepFreedMemory();
}

void Renderer::draw(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return;
    const GLuint screen = gl::boundFramebuffer();
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    std::vector<Camera*> cameras = Camera::allRunning();
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    for (const Camera* camera : cameras)
        if (camera->target) drawTarget(*camera);

    std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });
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
    for (auto rowEnd = bottomFirst.end(); rowEnd != bottomFirst.begin(); rowEnd -= rowLength)
        picture.pixels.insert(picture.pixels.end(), rowEnd - rowLength, rowEnd);
    for (std::size_t pixel = 0; pixel < picture.pixels.size(); pixel += 4) {
        const int alpha = picture.pixels[pixel + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (std::uint8_t& channel : std::span(picture.pixels).subspan(pixel, 3))
            channel = static_cast<std::uint8_t>(std::min(channel * 255 / alpha, 255));
    }
    return picture;
}

Renderer::Easel& Renderer::easelOf(glm::ivec2 size) {
    const int samples = smoothEdges ? smoothSamples : 0;
    Easel& easel = easels.try_emplace({size.x, size.y, samples}, size, samples).first->second;
    easel.used = true;
    return easel;
}

void Renderer::drawTarget(const Camera& camera) {
    const glm::ivec2 size{camera.target->width, camera.target->height};
    if (size.x <= 0 || size.y <= 0) return;
    const Easel& easel = easelOf(size);
    drawCamera(camera, easel, true);

    gl::Framebuffer target(size);
    target.addTexture(GL_COLOR_ATTACHMENT0, textures.bind(camera.target));
    easel.copyTo(target.id(), true);
}

void Renderer::drawCamera(const Camera& camera, const Easel& easel, bool first) {
    const DrawList list = gatherDrawList(camera, easel.drawn.size());
    meshPainter.castShadows(list);

    easel.drawn.bind();
    const SharedSky sky = camera.backdrop == Backdrop::Sky ? camera.skyInUse() : nullptr;
    if (!sky && (first || camera.backdrop != Backdrop::None)) clear(camera.color);
    glClear(GL_DEPTH_BUFFER_BIT);

    meshPainter.drawSolid(list);
    if (sky) skyPainter.draw(sky, list.viewpoint);
    meshPainter.drawBlended(list);
    quadPainter.draw(list);
}

void Renderer::forgetUnused() {
    std::erase_if(easels, [](const auto& entry) { return !entry.second.used; });
    for (auto& [shape, easel] : easels) easel.used = false;
    meshPainter.forgetUnused();
    skyPainter.forgetUnused();
    textures.forgetUnused();
}

} // namespace kestrava
