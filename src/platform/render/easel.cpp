#include "platform/render/easel.h"

namespace kestrava {
namespace {

constexpr int smoothSamples = 4; // every OpenGL ES 3 driver has them

constexpr std::string_view wholeScreenShader = R"(
uniform float upward;
out vec2 place;
void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4((place * 2.0 - 1.0) * vec2(1.0, upward), 0.0, 1.0);
})";

// Finds which way an edge runs from the four corners of the pixel, and blurs along it.
constexpr std::string_view edgeFilterShader = R"(
uniform sampler2D picture;
uniform vec2 pixelSize;
in vec2 place;
out vec4 pixel;
vec4 at(vec2 offset) { return texture(picture, place + offset * pixelSize); }
float brightness(float x, float y) { return dot(at(vec2(x, y)).rg, vec2(0.35, 0.65)); }
void main() {
    float rising = brightness(0.5, 0.5) - brightness(-0.5, -0.5);
    float falling = brightness(0.5, -0.5) - brightness(-0.5, 0.5);
    vec2 along = vec2(falling - rising, rising + falling);
    along *= 0.7 / (max(abs(along.x), abs(along.y)) + 0.04);
    pixel = 0.5 * (at(along) + at(-along));
})";

void copy(const gl::Framebuffer& from, GLuint to, bool upsideDown) {
    const glm::ivec2 size = from.size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, upsideDown ? size.y : 0, size.x, upsideDown ? 0 : size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace

Easel::Filter::Filter() : program(wholeScreenShader, edgeFilterShader) {}

Easel::Easel(glm::ivec2 size, Smoothing smoothing) : drawn(size) {
    const int samples = smoothing == Smoothing::Multisampled ? smoothSamples : 0;
    drawn.addStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    if (smoothing == Smoothing::Filtered) {
        gl::bindSmooth(filter.emplace().picture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        drawn.addTexture(GL_COLOR_ATTACHMENT0, filter->picture.id());
    } else {
        drawn.addStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    }
    if (samples > 0) resolved.emplace(size).addStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8);
}

void Easel::copyTo(GLuint framebuffer, bool upsideDown) {
    if (!filter) {
        // Samples can only be resolved into the same format, the same way up, and a window's is not ours to choose.
        if (resolved) copy(drawn, resolved->id(), false);
        return copy(resolved ? *resolved : drawn, framebuffer, upsideDown);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size().x, size().y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindTexture(GL_TEXTURE_2D, filter->picture.id());
    filter->program.use();
    filter->program.set("upward", upsideDown ? -1.f : 1.f);
    filter->program.set("pixelSize", 1.f / glm::vec2(size()));
    filter->noVertices.drawVertices(0, 3);
}

} // namespace kestrava
