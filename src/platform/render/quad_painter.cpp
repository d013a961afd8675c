/*
 * Turns the list's quads into six vertices each, uploads them in one go, then draws them in the
 * list's order with one call for each run of neighbours that share a texture and a depth rule.
 * Vertices lie in the buffer in the same order as the quads, so a run's range follows from its
 * place in the list. The blend function comes from Renderer::draw; depth rule, depth writes and
 * blending are put back for the next painter.
 */
#include "platform/render/quad_painter.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace kestrava {
namespace {

struct Corner {
    glm::vec3 position;
    glm::vec2 place; // in the texture
    glm::vec4 color;
};

// Two triangles sharing the diagonal from (0, 0) to (1, 1). A y of 0 is the quad's upper edge.
constexpr glm::vec2 cornersOfQuad[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 place;
layout(location = 2) in vec4 color;
uniform mat4 worldToClip;
out vec2 texturePlace;
out vec4 tint;
void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    texturePlace = place;
    tint = color;
})";

constexpr std::string_view fragmentShader = R"(
uniform sampler2D picture;
in vec2 texturePlace;
in vec4 tint;
out vec4 pixel;
void main() { pixel = texture(picture, texturePlace) * tint; })";

Sprite makeDisc() {
    constexpr int size = 128;
    Texture disc{.name = "Disc", .width = size, .height = size};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The distance in pixels from this pixel's centre to the rim of a circle of radius 63,
            // so the edge fades over one pixel: at (126, 64) it is about 0.5, half opaque.
            const float inside = size / 2.f - 1 - glm::length(glm::vec2(x, y) + 0.5f - size / 2.f);
            disc.pixels.insert(disc.pixels.end(),
                               {255, 255, 255, static_cast<std::uint8_t>(255 * std::clamp(inside, 0.f, 1.f))});
        }
    }
    return std::make_shared<Texture>(std::move(disc));
}

} // namespace

QuadPainter::QuadPainter(TextureCache& textures)
    : textures(textures),
      disc(makeDisc()),
      program(vertexShader, fragmentShader),
      corners(sizeof(Corner), {{3, GL_FLOAT, offsetof(Corner, position)},
                               {2, GL_FLOAT, offsetof(Corner, place)},
                               {4, GL_FLOAT, offsetof(Corner, color)}}) {}

void QuadPainter::draw(const DrawList& list) {
    if (list.quads.empty()) return;
    std::vector<Corner> vertices;
    for (const QuadDraw& quad : list.quads)
        for (const glm::vec2& place : cornersOfQuad)
            vertices.push_back({quad.center + quad.halfRight * (2 * place.x - 1) + quad.halfUp * (1 - 2 * place.y),
                                place, quad.color});
    corners.setVertices(vertices, GL_STREAM_DRAW);

    program.use();
    program.set("worldToClip", list.viewpoint.worldToClip);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Quads are tested against the depth of the meshes but leave none themselves, or a translucent
    // quad would hide those drawn after it.
    glDepthMask(GL_FALSE);
    for (auto first = list.quads.begin(); first != list.quads.end();) {
        // Only neighbours are joined, since reordering would change how quads blend: textures A,
        // A, B, A take three calls.
        const auto end = std::find_if(first, list.quads.end(), [&](const QuadDraw& quad) {
            return quad.texture != first->texture || quad.onTop != first->onTop;
        });
        textures.bind(first->texture ? first->texture : disc);
        glDepthFunc(first->onTop ? GL_ALWAYS : GL_LEQUAL);
        corners.drawVertices((first - list.quads.begin()) * std::size(cornersOfQuad),
                             (end - first) * std::size(cornersOfQuad));
        first = end;
    }
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace kestrava
