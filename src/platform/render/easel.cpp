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

// Finds which way an edge runs from the four corners of the pixel, and blurs along it. A corner is the mean of the four
// pixels around it, and the blur reaches less than a pixel away, so the nine pixels around this one are all it reads:
// taken unfiltered, they cost a software renderer a third less than the six filtered samples that they stand for.
constexpr std::string_view edgeFilterShader = R"(
uniform sampler2D picture;
in vec2 place;
out vec4 pixel;
vec4 p[9]; // row by row from the bottom left; p[4] is this pixel
float brightness(vec4 colour) { return dot(colour.rg, vec2(0.35, 0.65)); }
// Between the pixel of a row's middle and its neighbour on the side of `offset`, as a filtered sample would be.
vec4 along(int middle, float offset, bool rightward) {
    return mix(p[middle], rightward ? p[middle + 1] : p[middle - 1], abs(offset));
}
vec4 at(vec2 offset) {
    bool rightward = offset.x >= 0.0;
    vec4 row = along(4, offset.x, rightward);
    return mix(row, offset.y >= 0.0 ? along(7, offset.x, rightward) : along(1, offset.x, rightward), abs(offset.y));
}
void main() {
    p[0] = textureLodOffset(picture, place, 0.0, ivec2(-1, -1));
    p[1] = textureLodOffset(picture, place, 0.0, ivec2(0, -1));
    p[2] = textureLodOffset(picture, place, 0.0, ivec2(1, -1));
    p[3] = textureLodOffset(picture, place, 0.0, ivec2(-1, 0));
    p[4] = textureLod(picture, place, 0.0);
    p[5] = textureLodOffset(picture, place, 0.0, ivec2(1, 0));
    p[6] = textureLodOffset(picture, place, 0.0, ivec2(-1, 1));
    p[7] = textureLodOffset(picture, place, 0.0, ivec2(0, 1));
    p[8] = textureLodOffset(picture, place, 0.0, ivec2(1, 1));
    float b[9];
    for (int i = 0; i < 9; ++i) b[i] = brightness(p[i]);
    float rising = 0.25 * ((b[4] + b[5] + b[7] + b[8]) - (b[0] + b[1] + b[3] + b[4]));
    float falling = 0.25 * ((b[1] + b[2] + b[4] + b[5]) - (b[3] + b[4] + b[6] + b[7]));
    vec2 direction = vec2(falling - rising, rising + falling);
    direction *= 0.7 / (max(abs(direction.x), abs(direction.y)) + 0.04);
    pixel = 0.5 * (at(direction) + at(-direction));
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
        glBindTexture(GL_TEXTURE_2D, filter.emplace().picture.id());
        for (const GLenum parameter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, parameter, GL_NEAREST);
        for (const GLenum parameter : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, parameter, GL_CLAMP_TO_EDGE);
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
    filter->noVertices.drawVertices(0, 3);
}

} // namespace kestrava
