#include "platform/render/mesh_hit.h"

#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh_view.h"
#include "platform/render/sprite_view.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace kestrava {
namespace {

// The slab test: whether the ray passes through the box before `reach`.
bool passesThrough(const Ray& ray, const Bounds& box, float reach) {
    float nearest = 0, farthest = reach;
    for (int axis = 0; axis < 3; ++axis) {
        const float step = ray.direction[axis];
        if (std::abs(step) < 1e-9f) {
            if (ray.origin[axis] < box.low[axis] || ray.origin[axis] > box.high[axis]) return false;
            continue;
        }
        float enter = (box.low[axis] - ray.origin[axis]) / step;
        float leave = (box.high[axis] - ray.origin[axis]) / step;
        if (enter > leave) std::swap(enter, leave);
        nearest = std::max(nearest, enter);
        farthest = std::min(farthest, leave);
        if (nearest > farthest) return false;
    }
    return true;
}

Bounds swollen(Bounds box, float margin) {
    box.include(box.low, margin);
    box.include(box.high, margin);
    return box;
}

// Either side of the triangle counts, since a figure's cloth is seen from both.
std::optional<float> meetsTriangle(const Ray& ray, vec3 a, vec3 b, vec3 c) {
    const vec3 along = b - a, across = c - a;
    const vec3 side = glm::cross(ray.direction, across);
    const float determinant = glm::dot(along, side);
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    const vec3 offset = ray.origin - a;
    const float u = glm::dot(offset, side) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const vec3 up = glm::cross(offset, along);
    const float v = glm::dot(ray.direction, up) / determinant;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float distance = glm::dot(across, up) / determinant;
    return distance > 0 ? std::optional(distance) : std::nullopt;
}

// Where along the ray it passes nearest the edge from p to q, if it passes within `margin` radians of it.
std::optional<float> passesEdge(const Ray& ray, vec3 p, vec3 q, float margin) {
    const vec3 edge = q - p, offset = ray.origin - p;
    const float slant = glm::dot(ray.direction, edge), length2 = glm::dot(edge, edge);
    const float towards = glm::dot(ray.direction, offset), along = glm::dot(edge, offset);
    const float parallel = length2 - slant * slant;
    const float share = std::clamp(parallel > 1e-12f ? (along - slant * towards) / parallel : 0.f, 0.f, 1.f);
    const float distance = slant * share - towards;
    if (distance <= 0) return std::nullopt;
    const float apart = glm::distance(ray.at(distance), p + edge * share);
    return apart <= margin * distance ? std::optional(distance) : std::nullopt;
}

// Where the ray meets the triangle, or passes within `margin` radians of its rim.
std::optional<float> meetsWidenedTriangle(const Ray& ray, vec3 a, vec3 b, vec3 c, float margin) {
    if (const auto hit = meetsTriangle(ray, a, b, c)) return hit;
    if (margin <= 0) return std::nullopt;
    // Most triangles lie nowhere near the ray.
    const vec3 middle = (a + b + c) / 3.f;
    const float size = std::max({glm::distance(middle, a), glm::distance(middle, b), glm::distance(middle, c)});
    const float along = glm::dot(middle - ray.origin, ray.direction);
    if (glm::distance(ray.at(along), middle) > size + margin * (along + size)) return std::nullopt;

    std::optional<float> nearest;
    for (const auto& [p, q] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
        const auto hit = passesEdge(ray, p, q, margin);
        if (hit && (!nearest || *hit < *nearest)) nearest = hit;
    }
    return nearest;
}

std::optional<float> rayMeetsLevel(const Ray& ray, const Mesh& mesh, std::span<const mat4> skin, float reach,
                                   float margin) {
    const Bounds box = mesh.posedBounds(skin);
    if (box.empty()) return std::nullopt;
    const float widest = margin * (glm::distance(ray.origin, box.center()) + glm::length(box.size()) / 2);
    if (!passesThrough(ray, swollen(box, widest), reach)) return std::nullopt;

    std::optional<float> nearest;
    std::vector<vec3> posed;
    for (std::size_t part = 0; part < mesh.parts().size(); ++part) {
        if (!mesh.skinned() &&
            !passesThrough(ray, swollen(mesh.partBounds(part).transformed(skin.front()), widest), reach))
            continue;

        const MeshPart& triangles = mesh.parts()[part];
        posed.clear();
        for (const Vertex& vertex : triangles.vertices) posed.push_back(posedPosition(vertex, skin));
        for (std::size_t index = 0; index + 2 < triangles.indices.size(); index += 3) {
            const auto hit =
                meetsWidenedTriangle(ray, posed[triangles.indices[index]], posed[triangles.indices[index + 1]],
                                     posed[triangles.indices[index + 2]], margin);
            if (hit && *hit <= reach) nearest = reach = *hit;
        }
    }
    return nearest;
}

} // namespace

std::optional<float> rayMeetsMesh(const Ray& ray, const MeshView& view, float reach, float margin) {
    std::optional<float> nearest;
    const std::vector<mat4> skin = view.skinMatrices();
    if (view.levelShown && *view.levelShown < view.levels.size())
        return rayMeetsLevel(ray, *view.levels[*view.levelShown], skin, reach, margin);
    for (const SharedMesh& level : view.levels) {
        if (const auto hit = rayMeetsLevel(ray, *level, skin, reach, margin)) nearest = reach = *hit;
    }
    return nearest;
}

std::optional<float> rayMeetsDrawing(const Ray& ray, const SceneObject& root, float reach, float margin) {
    std::optional<float> nearest;
    for (const Ref<MeshView>& view : root.getAllInTree<MeshView>()) {
        if (!view->running()) continue;
        if (const auto hit = rayMeetsMesh(ray, *view, reach, margin)) nearest = reach = *hit;
    }
    return nearest;
}

std::optional<float> rayMeetsSprite(const Ray& ray, const SpriteView& view, float reach, float leastOpacity) {
    const Texture* picture = view.sprite.get();
    if (!picture || picture->pixels.size() < std::size_t{4} * picture->width * picture->height) return std::nullopt;
    const mat4& toWorld = view.object().worldMatrix();
    const vec3 centre = toWorld[3], right = vec3(toWorld[0]) * view.size.x / 2.f,
               up = vec3(toWorld[1]) * view.size.y / 2.f;
    const vec3 normal = glm::cross(right, up);
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < 1e-12f) return std::nullopt;
    const float distance = glm::dot(centre - ray.origin, normal) / facing;
    if (distance <= 0 || distance > reach) return std::nullopt;

    // From -1 to 1 across and up the sprite; its picture's top row is at the top.
    const vec3 offset = ray.at(distance) - centre;
    const vec2 place{glm::dot(offset, right) / glm::dot(right, right), glm::dot(offset, up) / glm::dot(up, up)};
    if (std::abs(place.x) > 1 || std::abs(place.y) > 1) return std::nullopt;
    const int column = std::min(static_cast<int>((place.x + 1) / 2 * picture->width), picture->width - 1);
    const int row = std::min(static_cast<int>((1 - place.y) / 2 * picture->height), picture->height - 1);
    const std::size_t at = std::size_t{4} * (static_cast<std::size_t>(row) * picture->width + column) + 3;
    const float opacity = picture->pixels[at] / 255.f * view.color.a;
    return opacity >= leastOpacity ? std::optional(distance) : std::nullopt;
}

void chooseLevelsShown(glm::ivec2 screen) {
    // In the order of drawing: the cameras that fill pictures, then those of the screen, each by its order.
    std::vector<Camera*> cameras = Camera::allRunning();
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->target, camera->order); });
    for (const Camera* camera : cameras) {
        const glm::ivec2 size = camera->target ? glm::ivec2(camera->target->width, camera->target->height) : screen;
        if (size.x > 0 && size.y > 0) gatherDrawList(*camera, size);
    }
}

} // namespace kestrava
