// Collider: a shape that rays can hit and, unless it is a trigger, that bodies rest on. The pointer's events reach the
// listeners of a collider's object. A collider belongs to the RigidBody on its own object; without one it is scenery.
#pragma once

#include "platform/core/enrolled.h"
#include "platform/core/math.h"

#include <optional>
#include <vector>

namespace kestrava {

// In the space of its object, whose scale applies.
struct ColliderShape {
    enum class Kind { Box, Capsule };

    static ColliderShape box(vec3 size, vec3 center = {});
    // `from` and `to` are the centres of its two round ends.
    static ColliderShape capsule(vec3 from, vec3 to, float radius);
    static ColliderShape sphere(float radius, vec3 center = {}) { return capsule(center, center, radius); }

    Kind kind = Kind::Box;
    vec3 center;
    quat rotation{1, 0, 0, 0};
    vec3 halfSize{0.5f}; // of a capsule, which lies along y: its radius in x and z, half its straight part in y
};

class Collider : public Enrolled<Collider> {
public:
    explicit Collider(ColliderShape shape = {}, bool trigger = false);

    // The shape as it lies in the world.
    ColliderShape worldShape() const;
    // The distance along the ray, within `reach`, at which it meets this collider.
    std::optional<float> meets(const Ray& ray, float reach) const;

    ColliderShape shape;
    bool trigger;
    // When set, rays meet this collider only where they meet what the meshes in that object's tree draw in their pose
    // of the moment, swollen by `drawingMargin` (radians, seen from the ray's origin); its shape then serves bodies
    // alone.
    Ref<SceneObject> drawing;
    float drawingMargin = 0;
};

struct RayHit {
    Ref<Collider> collider;
    vec3 point;
    float distance = 0;
};

// The nearest running collider, triggers included, on an object whose layer is in the mask.
std::optional<RayHit> castRay(const Ray& ray, float reach = 1000, std::uint32_t layerMask = ~0u);
// Every one that the ray meets, nearest first.
std::vector<RayHit> castRayThrough(const Ray& ray, float reach = 1000, std::uint32_t layerMask = ~0u);

} // namespace kestrava
