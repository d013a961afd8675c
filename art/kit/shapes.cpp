/*
 * Builds shapes mostly by joining rings of points. The box, ellipsoid, lathe, tube, sweep and
 * extrusion all end in loft and so in loftVertices, which links neighbouring rings with quads,
 * shades the skin, caps the ends and uses the sign of the volume to face it outwards. Rings may
 * therefore run either way round, but their points must correspond one to one. Caps and flat
 * outlines are filled by ear clipping, and sheet lays out its own grid.
 */
#include "kit/shapes.h"

#include <glm/gtx/quaternion.hpp>
#include <glm/gtx/spline.hpp>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace art {
namespace {

// A prism of n sides bends by 360 / n degrees at each edge: 72 for five, within the limit, and 90
// for four, beyond it.
constexpr float creaseOfRoundShapes = 75; // degrees: five sides are round, four are square

// Triangles that fill a roughly flat loop and turn as it does, by clipping the ear with the shortest base first.
std::vector<std::uint32_t> fill(const Ring& ring) {
    vec3 normal(0);
    // The fan's cross products add up to the loop's direction. In a concave loop the triangles
    // that fall outside count negatively, so the sum still follows the way the loop turns.
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) normal += glm::cross(ring[i] - ring[0], ring[i + 1] - ring[0]);
    // A ring shrunk to a point, such as the pole of an ellipsoid, has nothing to fill.
    if (glm::length(normal) < 1e-10f) return {};
    normal = glm::normalize(normal);
    // Twice the signed area of the triangle: positive when the point lies left of the edge, seen
    // with the normal towards the viewer.
    const auto leftness = [&](vec3 from, vec3 to, vec3 point) {
        return glm::dot(glm::cross(to - from, point - from), normal);
    };

    std::vector<std::uint32_t> left(ring.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    while (left.size() >= 3) {
        const auto at = [&](std::size_t i) { return left[i % left.size()]; };
        std::size_t best = 0;
        float shortest = INFINITY;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const vec3 a = ring[at(i)], b = ring[at(i + 1)], c = ring[at(i + 2)];
            const auto inside = [&](std::uint32_t index) {
                const vec3 point = ring[index];
                // Points are compared by position and not by index, so a second point at the same
                // place as a corner does not block the ear.
                return point != a && point != b && point != c &&
                       std::min({leftness(a, b, point), leftness(b, c, point), leftness(c, a, point)}) > -1e-9f;
            };
            // A candidate must have a shorter base than the best so far, turn left at b, and
            // contain no other remaining point.
            if (glm::distance(a, c) >= shortest || leftness(a, b, c) < 1e-9f || std::ranges::any_of(left, inside))
                continue;
            best = i;
            shortest = glm::distance(a, c);
        }
        // If no ear qualified, `best` is still 0 and that corner is clipped anyway. Each round
        // thus removes one point, so the loop ends, after n - 2 triangles for n points.
        triangles.insert(triangles.end(), {at(best), at(best + 1), at(best + 2)});
        left.erase(left.begin() + (best + 1) % left.size());
    }
    return triangles;
}

Mesh capOf(const std::vector<Vertex>& vertices) {
    Ring ring;
    for (const Vertex& vertex : vertices) ring.push_back(vertex.position);
    // flatShaded gives the cap vertices with normals of its own, so the rim stays crisp where it
    // meets the skin.
    return flatShaded({vertices, fill(ring)});
}

void addCell(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

Ring ringAtDepth(const std::vector<vec2>& outline, float z) {
    Ring ring;
    for (const vec2& point : outline) ring.emplace_back(point, z);
    return ring;
}

} // namespace

Ring ellipse(vec3 centre, vec2 radii, int sides) {
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        const float angle = glm::two_pi<float>() * side / sides;
        ring.push_back(centre + vec3(std::sin(angle) * radii.x, 0, std::cos(angle) * radii.y));
    }
    return ring;
}

std::vector<vec3> spline(const std::vector<vec3>& points, int count) {
    const int last = static_cast<int>(points.size()) - 1;
    const auto at = [&](int i) {
        // Mirrors the neighbouring point to get one beyond each end, since a Catmull-Rom span
        // needs a point on either side. There must be at least two points, and a count of at least
        // two.
        if (i < 0) return 2.f * points[0] - points.at(1);
        return i > last ? 2.f * points[last] - points[last - 1] : points[i];
    };
    std::vector<vec3> curve;
    for (int i = 0; i < count; ++i) {
        const float place = static_cast<float>(i) * last / (count - 1);
        // With 4 points and a count of 7, sample 3 falls at place 1.5, halfway along span 1. The
        // last sample falls at place 3, and the limit keeps it in span 2 with a share of 1.
        const int span = std::min(static_cast<int>(place), last - 1);
        curve.push_back(glm::catmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), place - span));
    }
    return curve;
}

float valueAlong(const std::vector<float>& values, float share) {
    const float place = share * (values.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    // Three values at share 0.75 give place 1.5, halfway between the second and the third. At
    // share 1 there is no later value, so the last is mixed with itself.
    return glm::mix(values.at(before), values[std::min(before + 1, values.size() - 1)], place - before);
}

Mesh box(vec3 size, vec3 centre) {
    const vec2 half = vec2(size) / 2.f;
    return moved(extrude({-half, {half.x, -half.y}, half, {-half.x, half.y}}, size.z), centre);
}

Mesh ellipsoid(vec3 radii, int sides, int bands) {
    std::vector<vec2> profile{{0, -1}};
    for (int band = 1; band < bands; ++band) {
        const float angle = glm::pi<float>() * band / bands;
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    profile.emplace_back(0, 1);
    // Smoothed as a unit ball without a crease limit, so that few bands still look round.
    // Stretching comes last because scaled corrects the normals for uneven radii.
    return scaled(smoothShaded(lathe(profile, sides)), radii);
}

Mesh loftVertices(const std::vector<std::vector<Vertex>>& rings, Ends ends) {
    if (rings.size() < 2) throw std::invalid_argument("A loft needs at least two rings");
    const std::size_t sides = rings[0].size();
    Mesh skin;
    for (const auto& ring : rings) {
        if (ring.size() != sides) throw std::invalid_argument("The rings of a loft need equally many points");
        skin.vertices.insert(skin.vertices.end(), ring.begin(), ring.end());
    }
    for (std::size_t base = 0; base + sides < skin.vertices.size(); base += sides)
        for (std::size_t side = 0; side < sides; ++side) {
            // The remainder closes the ring: with 4 sides, the last cell of the first band joins
            // points 3, 0, 4 and 7.
            const std::size_t here = base + side, next = base + (side + 1) % sides;
            addCell(skin, here, next, next + sides, here + sides);
        }
    // Shaded before the caps are added, or their faces would count towards the normals along the
    // rim.
    skin = smoothShaded(skin, creaseOfRoundShapes);

    Mesh solid = skin;
    // Both caps turn as their rings do and would face the same way, so the first is flipped to
    // look away from the last.
    append(solid, flipped(capOf(rings.front())));
    append(solid, capOf(rings.back()));
    const Mesh& result = ends == Ends::Closed ? solid : skin;
    // An open skin encloses no volume to judge by, so the capped solid decides the direction even
    // when only the skin is returned.
    return volumeOf(solid) < 0 ? flipped(result) : result;
}

Mesh loft(const std::vector<Ring>& rings, Ends ends) {
    std::vector<std::vector<Vertex>> vertices;
    for (const Ring& ring : rings) {
        vertices.emplace_back();
        for (const vec3& point : ring) vertices.back().push_back({point});
    }
    return loftVertices(vertices, ends);
}

Mesh lathe(const std::vector<vec2>& profile, int sides, Ends ends) {
    std::vector<Ring> rings;
    rings.reserve(profile.size());
    for (const vec2& point : profile) rings.push_back(ellipse({0, point.y, 0}, vec2(point.x), sides));
    return loft(rings, ends);
}

Mesh tube(const std::vector<vec3>& path, const std::vector<float>& radii, int sides, Ends ends) {
    std::vector<vec2> circle;
    for (const vec3& point : ellipse(vec3(0), vec2(1), sides)) circle.emplace_back(point.x, point.z);
    return sweep(circle, path, radii, {0, 1, 0}, ends);
}

Mesh sweep(const std::vector<vec2>& section, const std::vector<vec3>& path, const std::vector<float>& scales, vec3 up,
           Ends ends) {
    std::vector<Ring> rings;
    const std::size_t last = path.size() - 1;
    vec3 heading = glm::normalize(path.at(1) - path[0]);
    // When `up` runs along the path there is no sideways direction to derive from it. A path that
    // starts straight up takes +z in its place; one that starts near the z axis takes +y.
    if (glm::length(glm::cross(up, heading)) < 1e-3f) up = std::abs(heading.z) < 0.9f ? vec3(0, 0, 1) : vec3(0, 1, 0);
    for (std::size_t i = 0; i <= last; ++i) {
        // Between the ends, the heading runs from the point before to the point after, so each
        // section stands midway in the bend. The end points have one neighbour and use that
        // segment alone.
        const vec3 ahead = glm::normalize(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]);
        // Turning `up` by the shortest rotation between two headings is what keeps the section
        // from twisting. It is then rebuilt square to the heading, so that rounding does not add
        // up along the path.
        up = glm::rotation(heading, ahead) * up;
        heading = ahead;
        const vec3 right = glm::normalize(glm::cross(up, heading));
        up = glm::cross(heading, right);
        const float scale = valueAlong(scales, static_cast<float>(i) / last);
        rings.emplace_back();
        for (const vec2& point : section) rings.back().push_back(path[i] + (right * point.x + up * point.y) * scale);
    }
    return loft(rings, ends);
}

Mesh lid(const Ring& ring) {
    std::vector<Vertex> vertices;
    for (const vec3& point : ring) vertices.push_back({point});
    return capOf(vertices);
}

Mesh polygon(const std::vector<vec2>& outline) {
    std::vector<Vertex> vertices;
    vertices.reserve(outline.size());
    for (const vec2& point : outline) vertices.push_back({vec3(point, 0)});
    const Mesh face = capOf(vertices);
    // A clockwise outline is filled facing -z and has to be turned. One without area gives no
    // vertices, so there is no normal to read.
    return !face.vertices.empty() && face.vertices[0].normal.z < 0 ? flipped(face) : face;
}

Mesh extrude(const std::vector<vec2>& outline, float thickness) {
    return flatShaded(loft({ringAtDepth(outline, -thickness / 2), ringAtDepth(outline, thickness / 2)}));
}

Mesh sheet(int columns, int rows, const std::function<vec3(float, float)>& pointAt) {
    Mesh mesh;
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            const int here = static_cast<int>(mesh.vertices.size());
            mesh.vertices.push_back({pointAt(static_cast<float>(column) / columns, static_cast<float>(row) / rows)});
            // Refers to the next row before its points exist, which works because each row has
            // columns + 1 of them: with 3 columns the first cell is 0, 1, 5, 4.
            if (row < rows && column < columns) addCell(mesh, here, here + 1, here + columns + 2, here + columns + 1);
        }
    return smoothShaded(mesh);
}

} // namespace art
