/*
 * Makes flat, coloured meshes in the x-z plane. An outline is filled by `patch`, on which
 * `rectangle`, `blot` and `crest` build, while `stroke` widens a line into a ribbon; both turn a
 * 2D point and a layer into a position through `lifted`. `curve` and `arc` supply lines to feed
 * them, and `upright` and `slice` rework a finished mesh.
 */
#include "places/strokes.h"

namespace art::places {
namespace {

vec3 lifted(vec2 point, int layer) {
    return {point.x, layer * layerGap, point.y};
}

// What is left of a convex face where side * (x - limit) is not negative.
std::vector<Vertex> clipped(const std::vector<Vertex>& face, float limit, float side) {
    std::vector<Vertex> kept;
    // Walks the edges in order and adds a point where an edge crosses the limit. From x = 1 to x =
    // 3 with limit 2 and side 1, before is -1 and after is 1, so share is 0.5. A corner exactly on
    // the limit makes the product 0 and is kept once.
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Vertex &from = face[i], &to = face[(i + 1) % face.size()];
        const float before = side * (from.position.x - limit), after = side * (to.position.x - limit);
        if (before >= 0) kept.push_back(from);
        if (before * after >= 0) continue;
        const float share = before / (before - after);
        kept.push_back(
            {glm::mix(from.position, to.position, share), from.normal, glm::mix(from.color, to.color, share)});
    }
    return kept;
}

} // namespace

Mesh patch(const Line& outline, Color color, int layer) {
    // Reading y as z mirrors the winding, so the faces are flipped to agree with the upward
    // normal.
    Mesh mesh = flipped(polygon(outline));
    for (Vertex& vertex : mesh.vertices) vertex = {lifted(vertex.position, layer), {0, 1, 0}, color};
    return mesh;
}

Mesh rectangle(vec2 low, vec2 high, Color color, int layer) {
    return patch({low, {high.x, low.y}, high, {low.x, high.y}}, color, layer);
}

Mesh blot(vec2 centre, vec2 radii, int sides, Color color, int layer, float wobble) {
    Line outline;
    for (const vec3& way : ellipse(vec3(0), vec2(1), sides))
        outline.push_back(centre + vec2(way.x, way.z) * radii * (1 + wobble * noise(way * 1.1f + lifted(centre, 0))));
    return patch(outline, color, layer);
}

Mesh stroke(const Line& line, const std::vector<float>& widths, Color color, int layer) {
    const int last = static_cast<int>(line.size()) - 1;
    return painted(sheet(last, 1,
                         [&](float along, float across) {
                             const int i = static_cast<int>(std::lround(along * last));
                             // The direction is taken across both neighbours, or from one at an
                             // end, so the line needs at least two points and those neighbours
                             // must not coincide.
                             const vec2 way = glm::normalize(line[std::min(i + 1, last)] - line[std::max(i - 1, 0)]);
                             const float offset = valueAlong(widths, along) * (across - 0.5f);
                             return lifted(line[i] + vec2(way.y, -way.x) * offset, layer);
                         }),
                   color);
}

Mesh softSpot(vec2 centre, vec2 radii, Color color, int sides) {
    Mesh mesh{{{lifted(centre, 0), {0, 1, 0}, color}}};
    for (const vec3& point : ellipse(lifted(centre, 0), radii, sides)) {
        const auto index = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({point, {0, 1, 0}, withAlpha(color, 0)});
        // Vertex 0 is the centre and the edge counts from 1, so the last triangle wraps round:
        // with 10 sides, index 10 gives 10 % 10 + 1 = 1.
        mesh.indices.insert(mesh.indices.end(), {0, index, index % sides + 1});
    }
    return mesh;
}

Mesh crest(Color color, int layer) {
    Mesh mesh = stroke(arc({0, 0}, vec2(0.93f), 0, 360, 13), {0.15f}, color, layer);
    for (int petal = 0; petal < 5; ++petal)
        append(mesh, rotated(patch({{0, 0.06f}, {0.25f, 0.5f}, {0, 0.76f}, {-0.25f, 0.5f}}, color, layer),
                             {0, petal * 72.f, 0}));
    return mesh;
}

Line curve(const Line& points, int count) {
    std::vector<vec3> inSpace;
    for (const vec2& point : points) inSpace.emplace_back(point, 0);
    const std::vector<vec3> smooth = spline(inSpace, count);
    return {smooth.begin(), smooth.end()};
}

Line arc(vec2 centre, vec2 radii, float from, float to, int count) {
    // Both ends are included, so a full circle of 13 points has 12 sides and its last point
    // repeats the first. A count of 1 would divide by zero.
    Line line;
    for (int i = 0; i < count; ++i) {
        const vec3 way = heading(glm::mix(from, to, i / (count - 1.f)));
        line.push_back(centre + vec2(way.x, way.z) * radii);
    }
    return line;
}

Mesh upright(Mesh drawing) {
    return rotated(std::move(drawing), {-90, 0, 0});
}

Mesh slice(const Mesh& mesh, float left, float right) {
    Mesh result;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto [a, b, c] = cornersAt(mesh, first);
        Mesh face{clipped(clipped({a, b, c}, left, 1), right, -1)};
        // Two cuts leave a triangle convex, with at most five corners, so a fan from corner 0
        // fills it. A triangle wholly outside adds nothing.
        for (std::uint32_t i = 2; i < face.vertices.size(); ++i) face.indices.insert(face.indices.end(), {0, i - 1, i});
        append(result, face);
    }
    return welded(result);
}

} // namespace art::places
