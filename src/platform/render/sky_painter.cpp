/*
 * Draws a sky as plain coloured triangles. The shapes are cut and uploaded once for each sky
 * object, with dome, lights and clouds one after another in a single buffer, so a frame only sets
 * a matrix and draws three ranges. It counts on the depth test and blend function that Renderer
 * has set.
 */
#include "platform/render/sky_painter.h"

#include "platform/render/sky_shapes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kestrava {
namespace {

// A full turn takes about 52 minutes.
constexpr float cloudDrift = 0.002f; // radians a second

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec3 direction;
layout(location = 1) in vec4 color;
uniform mat4 skyToClip;
out vec4 paint;
void main() {
    gl_Position = skyToClip * vec4(direction, 1.0);
    paint = color;
})";

constexpr std::string_view fragmentShader = R"(
in vec4 paint;
out vec4 pixel;
void main() { pixel = paint; })";

} // namespace

SkyPainter::Shapes::Shapes(const Sky& sky)
    : triangles(sizeof(SkyVertex),
                {{3, GL_FLOAT, offsetof(SkyVertex, direction)}, {4, GL_FLOAT, offsetof(SkyVertex, color)}}) {
    auto [vertices, lights, clouds] = cutSkyShapes(sky);
    // The counts are taken before the lists are joined, since vertices starts as the dome alone
    // and then grows.
    domeCount = vertices.size();
    lightCount = lights.size();
    cloudCount = clouds.size();
    vertices.insert(vertices.end(), lights.begin(), lights.end());
    vertices.insert(vertices.end(), clouds.begin(), clouds.end());
    triangles.setVertices(vertices);
}

SkyPainter::SkyPainter() : program(vertexShader, fragmentShader) {}

void SkyPainter::draw(const SharedSky& sky, const Viewpoint& viewpoint) {
    // The sky must not be null, as the cache dereferences it.
    const Shapes& shapes = skies.of(sky);
    program.use();
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // Puts the whole sky at the farthest depth, equal to the cleared value, so it passes the
    // less-or-equal test only where nothing solid was drawn.
    glDepthRangef(1, 1);

    program.set("skyToClip", viewpoint.skyToClip);
    // The dome is opaque and goes first, without blending; the lights and clouds then blend over
    // it.
    shapes.triangles.drawVertices(0, shapes.domeCount);
    glEnable(GL_BLEND);
    shapes.triangles.drawVertices(shapes.domeCount, shapes.lightCount);
    program.set("skyToClip", glm::rotate(viewpoint.skyToClip, viewpoint.time * cloudDrift, {0, 1, 0}));
    shapes.triangles.drawVertices(shapes.domeCount + shapes.lightCount, shapes.cloudCount);

    glDisable(GL_BLEND);
    glDepthRangef(0, 1);
    // Clearing depth obeys this mask too, so the next camera's clear depends on it.
    glDepthMask(GL_TRUE);
}

} // namespace kestrava
