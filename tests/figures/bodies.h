// How the posed bodies of two figures meet: for the tests of cinematics, where one must end clear of the other.
#pragma once

#include "figures/figure_mover.h"
#include "platform/render/mesh_view.h"

#include <algorithm>
#include <array>
#include <map>

namespace kestrava {

// The skin of every figure in a tree, as it is posed now, in world space. Weapons and other rigid models are left out,
// and, unless `carried`, so is a figure that another carries: a head in a hand is the victim's, not the holder's.
struct Skin {
    std::vector<vec3> points;
    std::vector<std::array<std::uint32_t, 3>> triangles;
};

inline Skin skinOfTree(const SceneObject& tree, bool carried = true) {
    Skin skin;
    const Ref<figureMover> owner = tree.get<figureMover>();
    for (const Ref<MeshView>& view : tree.getAllInTree<MeshView>()) {
        if (view->bones.empty() || !view->mesh()) continue;
        if (!carried && owner && view->object().getInParents<figureMover>() != owner) continue;
        const std::vector<mat4> matrices = view->skinMatrices();
        for (const MeshPart& part : view->mesh()->parts()) {
            const auto first = static_cast<std::uint32_t>(skin.points.size());
            for (const Vertex& vertex : part.vertices) skin.points.push_back(posedPosition(vertex, matrices));
            for (std::size_t index = 0; index + 2 < part.indices.size(); index += 3)
                skin.triangles.push_back(
                    {first + part.indices[index], first + part.indices[index + 1], first + part.indices[index + 2]});
        }
    }
    return skin;
}

inline std::vector<vec3> skinIn(const SceneObject& tree, bool carried = true) {
    return skinOfTree(tree, carried).points;
}

// Of the points that are in a camera's picture, the share that the skin hides where it is drawn in front of them; 0
// when none is in the picture.
inline float shareHidden(const std::vector<vec3>& points, const Skin& screen, const mat4& worldToClip) {
    constexpr int columns = 320, rows = 180;
    const auto project = [&](vec3 point) {
        const vec4 clip = worldToClip * vec4(point, 1);
        return vec3((clip.x / clip.w + 1) / 2 * columns, (clip.y / clip.w + 1) / 2 * rows, clip.w);
    };
    std::vector<float> nearest(columns * rows, std::numeric_limits<float>::max());
    for (const auto& triangle : screen.triangles) {
        const vec3 a = project(screen.points[triangle[0]]), b = project(screen.points[triangle[1]]),
                   c = project(screen.points[triangle[2]]);
        if (a.z <= 0 || b.z <= 0 || c.z <= 0) continue;
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (std::abs(area) < 1e-6f) continue;
        const int left = std::max(0, int(std::min({a.x, b.x, c.x}))),
                  right = std::min(columns - 1, int(std::max({a.x, b.x, c.x})));
        const int low = std::max(0, int(std::min({a.y, b.y, c.y}))),
                  high = std::min(rows - 1, int(std::max({a.y, b.y, c.y})));
        for (int row = low; row <= high; ++row) {
            for (int column = left; column <= right; ++column) {
                const vec2 at(column + 0.5f, row + 0.5f);
                const float u = ((b.x - at.x) * (c.y - at.y) - (b.y - at.y) * (c.x - at.x)) / area;
                const float v = ((c.x - at.x) * (a.y - at.y) - (c.y - at.y) * (a.x - at.x)) / area;
                if (u < 0 || v < 0 || u + v > 1) continue;
                float& depth = nearest[row * columns + column];
                depth = std::min(depth, u * a.z + v * b.z + (1 - u - v) * c.z);
            }
        }
    }
    int pictured = 0, hidden = 0;
    for (const vec3& point : points) {
        const vec3 at = project(point);
        if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x >= columns || at.y >= rows) continue;
        ++pictured;
        hidden += at.z > nearest[int(at.y) * columns + int(at.x)];
    }
    return pictured ? float(hidden) / float(pictured) : 0;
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
