/*
 * Makes flat motifs out of convex coloured patches and prints them on meshes. Printing turns the
 * surface to face the viewer, cuts each patch to each triangle that faces forward enough, lifts
 * the pieces along the surface's normals and turns the result back. The cutting rests on one
 * signed area test, which also settles winding and the weights of a triangle's corners.
 */
#include "figures/motif.h"

#include "figures/binding.h"
#include "kit/mesh.h"

#include <glm/gtx/rotate_vector.hpp>

#include <algorithm>

namespace art::figures {
namespace {

using Outline = std::vector<vec2>;

// Twice the signed area of the triangle, positive if the point is left of the line. From (0, 0) to
// (1, 0), the point (0, 1) gives 1.
float leftOf(vec2 from, vec2 to, vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

// Mirroring a motif reverses its winding, and the printed triangles would then face inwards. Only
// the sign of the summed area matters here.
Outline anticlockwise(Outline outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += leftOf(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

Outline partLeftOf(vec2 from, vec2 to, const Outline& outline) {
    Outline kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const vec2 here = outline[i], next = outline[(i + 1) % outline.size()];
        const float hereLeft = leftOf(from, to, here), nextLeft = leftOf(from, to, next);
        if (hereLeft >= 0) kept.push_back(here);
        // A side that crosses the line adds the crossing point: distances 3 and -1 put it 0.75 of
        // the way along. A corner exactly on the line gives a product of 0 and so is not added
        // twice.
        if (hereLeft * nextLeft < 0) kept.push_back(glm::mix(here, next, hereLeft / (hereLeft - nextLeft)));
    }
    return kept;
}

void printOnFace(Mesh& print, const Vertex& a, const Vertex& b, const Vertex& c, const Patch& patch, float lift) {
    // Keeping what is left of all three sides leaves the patch's part inside the triangle,
    // provided that the triangle runs anticlockwise as seen from the front. The caller's facing
    // test sees to that.
    const Outline part = partLeftOf(
        c.position, a.position, partLeftOf(b.position, c.position, partLeftOf(a.position, b.position, patch.outline)));
    const float area = leftOf(a.position, b.position, c.position);
    const auto first = std::uint32_t(print.vertices.size());
    for (std::uint32_t corner = 0; corner < part.size(); ++corner) {
        // Each weight is the area opposite a corner as a share of the whole, so on corner a the
        // weights are 1, 0 and 0. They blend the face's vertices into one for the print.
        const float ofA = leftOf(b.position, c.position, part[corner]) / area;
        const float ofB = leftOf(c.position, a.position, part[corner]) / area, ofC = 1 - ofA - ofB;
        Vertex& vertex = print.vertices.emplace_back(within({a, b, c}, {ofA, ofB, ofC}));
        vertex.position += vertex.normal * lift;
        vertex.color = patch.color;
        // A fan from the first corner is enough because a convex patch cut by straight lines stays
        // convex.
        if (corner >= 2) print.indices.insert(print.indices.end(), {first, first + corner - 1, first + corner});
    }
}

} // namespace

Motif operator+(Motif motif, const Motif& more) {
    motif.insert(motif.end(), more.begin(), more.end());
    return motif;
}

Motif oval(vec2 centre, vec2 radii, Color color, int corners) {
    Patch patch{{}, color};
    for (int corner = 0; corner < corners; ++corner)
        patch.outline.push_back(centre + radii * glm::rotate(vec2(0, 1), glm::two_pi<float>() * corner / corners));
    return {patch};
}

// Made of one four-cornered patch for each side, as a whole ring would not be convex.
Motif ring(float outer, float inner, Color color, int corners) {
    const Outline circle = oval(vec2(0), vec2(1), color, corners)[0].outline;
    Motif motif;
    for (int corner = 0; corner < corners; ++corner) {
        const vec2 here = circle[corner], next = circle[(corner + 1) % corners];
        motif.push_back({{here * inner, here * outer, next * outer, next * inner}, color});
    }
    return motif;
}

Motif leaf(vec2 from, vec2 to, float halfWidth, Color color) {
    const vec2 across = glm::normalize(vec2(from.y - to.y, to.x - from.x)) * halfWidth;
    const vec2 widest = glm::mix(from, to, 0.58f);
    return {{{from, widest - across, to, widest + across}, color}};
}

Motif stroke(const std::vector<vec3>& points, Color color) {
    const auto across = [&](std::size_t i) {
        // The heading at a point runs from its neighbour before to the one after, so adjoining
        // pieces share their corners and leave no gap. Those two must differ, or there is no
        // direction to normalize.
        const vec2 heading = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        return glm::normalize(vec2(-heading.y, heading.x)) * points[i].z;
    };
    Motif motif;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const vec2 here = points[i], next = points[i + 1];
        motif.push_back({{here - across(i), next - across(i + 1), next + across(i + 1), here + across(i)}, color});
    }
    return motif;
}

// Turns and scales about the motif's own origin, then moves it to the centre.
Motif placed(Motif motif, vec2 centre, float scale, float degrees) {
    for (Patch& patch : motif)
        for (vec2& point : patch.outline) point = centre + glm::rotate(point, glm::radians(degrees)) * scale;
    return motif;
}

Motif raised(Motif motif, int layers) {
    for (Patch& patch : motif) patch.layer += layers;
    return motif;
}

Motif paired(const Motif& motif) {
    Motif mirrored = motif;
    for (Patch& patch : mirrored)
        for (vec2& point : patch.outline) point.x = -point.x;
    return motif + mirrored;
}

Mesh printed(const Mesh& surface, const Motif& motif, float yaw, float pitch, float lift) {
    constexpr float leastFacing = 0.2f, liftPerLayer = 0.3f;
    const mat4 fromFront = glm::mat4_cast(turn({-pitch, yaw, 0}));
    // The transpose of a rotation is its inverse, so this brings the chosen direction round to the
    // front.
    const Mesh facing = transformed(surface, glm::transpose(fromFront));
    Motif patches = motif;
    for (Patch& patch : patches) patch.outline = anticlockwise(patch.outline);

    Mesh print;
    for (std::size_t first = 0; first < facing.indices.size(); first += 3) {
        const auto corner = [&](int i) -> const Vertex& { return facing.vertices[facing.indices[first + i]]; };
        const vec3 normal =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // Drops faces turned more than about 78 degrees away, where a print would smear. Faces
        // without area fail too, which keeps the later division by area from meeting zero.
        if (normal.z <= leastFacing * glm::length(normal)) continue;
        // Each layer adds 0.3 of the lift: at 0.001, layer 1 lies at 0.0013, above layer 0.
        for (const Patch& patch : patches)
            printOnFace(print, corner(0), corner(1), corner(2), patch, lift * (1 + liftPerLayer * patch.layer));
    }
    return transformed(welded(print), fromFront);
}

} // namespace art::figures
