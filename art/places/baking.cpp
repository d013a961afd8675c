/*
 * Works light into the scenery in two passes that share no data. castShadows draws the flattened
 * casters into a grid, clears the cells that may not be shaded, traces what is left as a mesh and
 * thins it out into a Veil layer. bakeLamps multiplies vertex colours. Both see only what was
 * added before the call, so later additions get neither shadow nor lamplight, and a second
 * bakeLamps would change the same vertices again.
 */
#include "places/baking.h"

#include <cairo.h>
#include <meshoptimizer.h>

#include <array>

namespace art::places {
namespace {

constexpr float cellSize = 0.1f;
// Also handed to cairo as the row length in bytes, which for this format must be a multiple of
// four.
constexpr int cells = 1120;
constexpr float shadowHeight = 7 * layerGap; // above all that is drawn on the ground
constexpr float outlineError = 0.13f;        // metres

vec2 toWorld(vec2 cell) {
    return (cell + 0.5f - cells / 2.f) * cellSize;
}

// How much of each cell of the ground is in shadow, from 0 to 255.
std::vector<unsigned char> shadowMask(const Mesh& casters, vec3 towardsLight) {
    std::vector<unsigned char> mask(std::size_t{cells} * cells);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(mask.data(), CAIRO_FORMAT_A8, cells, cells, cells);
    cairo_t* pen = cairo_create(surface);
    // Adding lets triangles that share a cell fill it together: two halves make a whole, where
    // painting over would give three quarters.
    cairo_set_operator(pen, CAIRO_OPERATOR_ADD);
    for (std::size_t i = 0; i < casters.indices.size(); ++i) {
        const vec3 point = casters.vertices[casters.indices[i]].position;
        // Slides the point along the light to height 0, so towardsLight.y must be above zero. With
        // light (1, 2, 0), a point at (3, 4, 0) lands at x = 1, cell 570.
        const vec3 cell = (point - towardsLight * std::max(point.y, 0.f) / towardsLight.y) / cellSize + cells / 2.f;
        cairo_line_to(pen, cell.x, cell.z);
        // Filling also empties the path, so the next point starts a new triangle.
        if (i % 3 == 2) cairo_fill(pen);
    }
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
    return mask;
}

// Marching squares: the area in which the mask is more than half full.
Mesh shadedArea(const std::vector<unsigned char>& mask, Color color) {
    // Mask values are whole numbers, so the half keeps depth from ever being zero.
    constexpr float threshold = 150.5f;
    const auto depth = [&](glm::ivec2 cell) { return mask[cell.y * cells + cell.x] - threshold; };
    Mesh area;
    std::vector<vec2> face;
    for (int y = 0; y + 1 < cells; ++y)
        for (int x = 0; x + 1 < cells; ++x) {
            const std::array<glm::ivec2, 4> corners{{{x, y}, {x, y + 1}, {x + 1, y + 1}, {x + 1, y}}};
            face.clear();
            for (int i = 0; i < 4; ++i) {
                glm::ivec2 from = corners[i], to = corners[(i + 1) % 4];
                if (depth(from) > 0) face.emplace_back(from);
                if (depth(from) * depth(to) > 0) continue;
                if (depth(from) < 0) std::swap(from, to); // both cells along this edge must get the very same point
                face.push_back(glm::mix(vec2(from), vec2(to), depth(from) / (depth(from) - depth(to))));
            }
            const auto base = static_cast<std::uint32_t>(area.vertices.size());
            for (const vec2& cell : face)
                area.vertices.push_back({{toWorld(cell).x, shadowHeight, toWorld(cell).y}, {0, 1, 0}, color});
            for (std::uint32_t i = 2; i < face.size(); ++i)
                area.indices.insert(area.indices.end(), {base, base + i - 1, base + i});
        }
    return welded(area);
}

Mesh simplified(Mesh mesh) {
    const float* positions = &mesh.vertices.at(0).position.x;
    const float scale = meshopt_simplifyScale(positions, mesh.vertices.size(), sizeof(Vertex));
    // The target of 0 leaves the error limit alone to stop the thinning; that limit is relative to
    // the mesh's size, hence the division.
    mesh.indices.resize(meshopt_simplify(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(), positions,
                                         mesh.vertices.size(), sizeof(Vertex), 0, outlineError / scale, 0, nullptr));
    return filtered(mesh, [](vec3, vec3 normal) { return normal.y > 0; });
}

} // namespace

void castShadows(Scenery& scenery, vec3 towardsLight, Color color, const std::function<bool(vec2)>& isGround) {
    Mesh casters = moved(scenery.board, {0, -groundLevel, 0});
    for (const Surface surface : {Surface::Solid, Surface::Leaves, Surface::Cloth, Surface::Blossom, Surface::Glow})
        append(casters, scenery.parts[surface]);
    std::vector<unsigned char> mask = shadowMask(casters, towardsLight);
    for (int cell = 0; cell < cells * cells; ++cell) {
        const vec2 point = toWorld(vec2(cell % cells, cell / cells));
        const bool underBoard = !scenery.board.indices.empty() && std::abs(point.x) < 7 && std::abs(point.y) < 7;
        if (mask[cell] > 0 && (underBoard || !isGround(point))) mask[cell] = 0;
    }
    scenery.add(simplified(shadedArea(mask, color)), Surface::Veil);
}

void bakeLamps(Scenery& scenery, const std::vector<Lamp>& lamps, Color darkness) {
    for (const Surface surface : {Surface::Solid, Surface::Ground, Surface::Leaves, Surface::Cloth, Surface::Gilt})
        for (Vertex& vertex : scenery.parts[surface].vertices) {
            vec3 light = darkness;
            for (const Lamp& lamp : lamps) {
                const float nearness = 1 - std::min(glm::distance(lamp.position, vertex.position) / lamp.reach, 1.f);
                // At half its reach a lamp gives half its colour, at a quarter 0.84 of it, and
                // nothing from the reach onwards.
                light += vec3(lamp.color) * nearness * nearness * (3 - 2 * nearness);
            }
            vertex.color *= vec4(glm::min(light, 1.2f), 1);
        }
}

} // namespace art::places
