// How the posed bodies of two figures meet: for the tests of cinematics, where one must end clear of the other.
#pragma once

#include "figures/figure_mover.h"
#include "platform/render/mesh_view.h"

#include <algorithm>
#include <map>

namespace kestrava {

// The skin of every figure in the tree, as it is posed now, in world space. Weapons and other rigid models are left
// out, and so is a figure that another carries (a head in a hand belongs to the victim, not to the one who holds it).
inline std::vector<vec3> skinIn(const SceneObject& tree, bool carried = true) {
    std::vector<vec3> skin;
    const Ref<figureMover> owner = tree.get<figureMover>();
    for (const Ref<MeshView>& view : tree.getAllInTree<MeshView>()) {
        if (view->bones.empty() || !view->mesh()) continue;
        if (!carried && owner && view->object().getInParents<figureMover>() != owner) continue;
        const std::vector<mat4> matrices = view->skinMatrices();
        for (const MeshPart& part : view->mesh()->parts()) {
            for (const Vertex& vertex : part.vertices) skin.push_back(posedPosition(vertex, matrices));
        }
    }
    return skin;
}

// How deep, in metres, the first body reaches into the second, which is taken as a pile of slices 8 cm high, each as
// wide as its outline on the ground. 0 where they do not meet.
inline float depthInside(const std::vector<vec3>& body, const std::vector<vec3>& other) {
    constexpr float slice = 0.08f;
    const auto sliceOf = [](const vec3& point) { return static_cast<int>(std::floor(point.y / slice)); };
    std::map<int, std::vector<vec2>> slices;
    for (const vec3& point : other) slices[sliceOf(point)].emplace_back(point.x, point.z);

    // Each outline as the convex hull of its points, counter-clockwise.
    const auto cross = [](vec2 origin, vec2 a, vec2 b) {
        return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
    };
    std::map<int, std::vector<vec2>> outlines;
    for (auto& [height, points] : slices) {
        std::ranges::sort(points, [](vec2 a, vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
        std::vector<vec2> hull;
        for (int pass = 0; pass < 2; ++pass) {
            const std::size_t start = hull.size();
            for (const vec2& point : points) {
                while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), point) <= 0)
                    hull.pop_back();
                hull.push_back(point);
            }
            hull.pop_back();
            std::ranges::reverse(points);
        }
        if (hull.size() >= 3) outlines[height] = std::move(hull);
    }

    float deepest = 0;
    for (const vec3& point : body) {
        const auto outline = outlines.find(sliceOf(point));
        if (outline == outlines.end()) continue;
        const std::vector<vec2>& hull = outline->second;
        float depth = std::numeric_limits<float>::max();
        for (std::size_t index = 0; index < hull.size() && depth > 0; ++index) {
            const vec2 from = hull[index], to = hull[(index + 1) % hull.size()];
            depth = std::min(depth, cross(from, to, {point.x, point.z}) / glm::distance(from, to));
        }
        deepest = std::max(deepest, depth);
    }
    return deepest;
}

} // namespace kestrava
