/*
 * Joins the directed segments of a cut into closed loops of point numbers, then finds which way a
 * loop faces and cuts it into triangles.
 */
#include "platform/slicing/outlines.h"

#include <algorithm>
#include <numeric>

namespace kestrava {

std::vector<Outline> closedOutlines(Segments segments) {
    std::vector<Outline> outlines;
    while (!segments.empty()) {
        Outline path{segments.begin()->first};
        while (!path.empty()) {
            const auto onward = segments.find(path.back());
            if (onward == segments.end()) {
                path.pop_back(); // a dead end; an outline may yet branch off further back
                continue;
            }
            // Taking the segment out means that it is walked once, so the search ends.
            const std::uint32_t next = segments.extract(onward).mapped();
            // Meeting a point of the path closes a loop: with 1, 2, 3, 4 and next 2, the outline
            // is 2, 3, 4 and the walk goes on from 1, 2. Loops of fewer than three points are
            // dropped.
            if (const auto met = std::ranges::find(path, next); met != path.end()) {
                if (path.end() - met >= 3) outlines.emplace_back(met, path.end());
                path.erase(met, path.end());
            }
            path.push_back(next);
        }
    }
    return outlines;
}

vec3 facingOf(std::span<const vec3> outline) {
    vec3 area{0};
    // The sum is twice the area as a vector, so dents cancel out. Fewer than three points, or no
    // area, give up.
    for (std::size_t index = 2; index < outline.size(); ++index)
        area += glm::cross(outline[index - 1] - outline[0], outline[index] - outline[0]);
    return area == vec3(0) ? axis::up : glm::normalize(area);
}

// Clips one ear after another: a convex corner whose triangle holds no other point.
std::vector<Triangle> fillOutline(std::span<const vec3> outline) {
    const vec3 facing = facingOf(outline);
    const auto turnsInward = [&](std::uint32_t from, std::uint32_t to, std::uint32_t point) {
        return glm::dot(glm::cross(outline[to] - outline[from], outline[point] - outline[from]), facing) > 0;
    };
    Outline left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    const auto cornerAt = [&](std::size_t at) {
        return Triangle{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
    };
    const auto isEar = [&](Triangle corner) {
        return turnsInward(corner[0], corner[1], corner[2]) && std::ranges::none_of(left, [&](std::uint32_t point) {
                   return std::ranges::find(corner, point) == corner.end() &&
                          turnsInward(corner[0], corner[1], point) && turnsInward(corner[1], corner[2], point) &&
                          turnsInward(corner[2], corner[0], point);
               });
    };

    std::vector<Triangle> triangles;
    while (left.size() >= 3) {
        // When no corner is an ear, the search stops at 0 and clips that one anyway, so the loop
        // ends and n points give n - 2 triangles.
        std::size_t ear = left.size() - 1;
        while (ear > 0 && !isEar(cornerAt(ear))) --ear;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

} // namespace kestrava
