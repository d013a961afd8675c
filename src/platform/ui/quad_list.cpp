/*
 * Turns pictures, plain colors and text into triangles in screen pixels. Each of them ends in
 * addQuad, which applies the current placement, clip, alpha and wash, cuts the quad to the clip
 * and appends it to a batch. Colors and glyphs both take their texels from the glyph atlas and
 * pass a null texture, so they can share batches.
 */
#include "platform/ui/quad_list.h"

#include "platform/ui/text_layout.h"

#include <array>
#include <cmath>

namespace kestrava {
namespace {

// Each of the clip's four sides can add one corner to a quad.
struct Polygon {
    std::array<QuadList::Vertex, 8> corners;
    std::size_t count = 0;

    void add(const QuadList::Vertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
};

// Keeps what lies on one side (1 above, -1 below) of a limit on an axis.
Polygon cut(const Polygon& polygon, int axis, float limit, float side) {
    Polygon kept;
    for (std::size_t index = 0; index < polygon.count; ++index) {
        const QuadList::Vertex& from = polygon.corners[index];
        const QuadList::Vertex& to = polygon.corners[(index + 1) % polygon.count];
        const float fromDepth = (from.position[axis] - limit) * side;
        const float toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0) kept.add(from);
        // No crossing if both ends are on one side or one lies on the limit; a corner on the limit
        // is kept by the line above, so it is not added twice.
        if (fromDepth * toDepth >= 0) continue;
        // With a limit of 10 and side 1, an edge from 4 to 14 has depths -6 and 4, so the crossing
        // is 0.6 of the way along.
        const float along = fromDepth / (fromDepth - toDepth);
        kept.add(
            {glm::mix(from.position, to.position, along), glm::mix(from.uv, to.uv, along), from.color, from.added});
    }
    return kept;
}

} // namespace

void QuadList::addPicture(const std::shared_ptr<const Texture>& texture, const Area& area, const Area& region,
                          glm::vec4 color) {
    addQuad(texture, placement, area, region, color);
}

void QuadList::addColor(const Area& area, glm::vec4 color) {
    if (!placement.isUpright() || area.empty())
        return addQuad(nullptr, placement, area, GlyphAtlas::solidRegion(), color);
    // Whole pixels, and at least one, so that thin rules neither vanish nor differ in weight.
    const Area placed = placement.toScreen(area);
    // Rounding the edges rather than the size lets neighbours that share an edge meet without a
    // gap or an overlap.
    const glm::vec2 corner = glm::round(placed.min);
    glm::vec2 size = glm::round(placed.max) - corner;
    for (const int axis : {0, 1})
        if (placed.size()[axis] < 4) size[axis] = std::max(std::round(placed.size()[axis]), 1.0f);
    addQuad(nullptr, {}, {corner, corner + size}, GlyphAtlas::solidRegion(), color);
}

void QuadList::addText(const TextLine& line, float size, glm::vec2 start, glm::vec4 color) {
    const float scale = glm::length(placement.axes[1]);
    if (size * scale < 1) return;
    for (const auto& [glyph, x] : line.glyphs) {
        // The atlas entry is already as large as it appears on the screen, so the scale is taken
        // out of the axes and only the turn and any distortion remain.
        Placement pen{placement.toScreen(start + glm::vec2(x + glyph.shift * size, 0)), placement.axes / scale};
        int offsetStep = 0;
        if (placement.isUpright()) {
            const float left = std::floor(pen.origin.x);
            // The glyph sits on whole pixels, and the fraction lost in x picks a variant from the
            // atlas instead. The baseline is simply rounded.
            offsetStep = static_cast<int>((pen.origin.x - left) * GlyphAtlas::offsetSteps);
            pen.origin = {left, std::round(pen.origin.y)};
        }
        const GlyphAtlas::Entry entry = atlas.find(glyph, size * scale, offsetStep);
        addQuad(nullptr, pen, entry.pixels, entry.region, color);
    }
}

void QuadList::addQuad(const std::shared_ptr<const Texture>& texture, const Placement& where, const Area& area,
                       const Area& region, glm::vec4 color) {
    const Area placed = where.toScreen(area);
    const Area covered = placed.intersection(clip);
    color = glm::clamp(color * glm::vec4(glm::vec3(wash.kept), alpha), 0.0f, 1.0f);
    // Color (1, 0, 0) at alpha 0.2 becomes (51, 0, 0, 51). An alpha that rounds to 0 draws
    // nothing.
    const glm::u8vec4 premultiplied = glm::round(glm::vec4(glm::vec3(color), 1) * color.a * 255.0f);
    if (area.empty() || covered.empty() || premultiplied.a == 0) return;

    const glm::u8vec4 added(wash.added * color.a * 255.0f, 0);
    Polygon polygon;
    // The corners go round the quad in order, as cut and the triangle fan below both need.
    for (const glm::vec2& corner : {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 1}})
        polygon.add({where.toScreen(area.at(corner)), region.at(corner), premultiplied, added});
    for (const int axis : {0, 1}) {
        if (placed.min[axis] < clip.min[axis]) polygon = cut(polygon, axis, clip.min[axis], 1);
        if (placed.max[axis] > clip.max[axis]) polygon = cut(polygon, axis, clip.max[axis], -1);
    }

    std::vector<Vertex>& vertices = batchFor(texture, covered).vertices;
    // A fan from the first corner: 4 corners make 2 triangles, 8 make 6, and fewer than 3 add
    // nothing.
    for (std::size_t index = 2; index < polygon.count; ++index)
        vertices.insert(vertices.end(), {polygon.corners[0], polygon.corners[index - 1], polygon.corners[index]});
}

// A quad may join an earlier batch as long as it overlaps none of those drawn after that one.
QuadList::Batch& QuadList::batchFor(const std::shared_ptr<const Texture>& texture, const Area& covered) {
    for (auto batch = gathered.rbegin(); batch != gathered.rend(); ++batch) {
        if (batch->texture == texture) {
            batch->covered = batch->covered.joined(covered);
            return *batch;
        }
        // Going further back would draw the new quad beneath this batch, which it overlaps.
        if (!batch->covered.intersection(covered).empty()) break;
    }
    // The reference holds only until the next batch is added, which may move the vector's
    // contents.
    return gathered.emplace_back(Batch{texture, {}, covered});
}

} // namespace kestrava
