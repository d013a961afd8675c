/*
 * Builds collider shapes, places them in the world and casts rays against them. Both casts go
 * through the running colliders, skip those on layers outside the mask and ask meets(), which
 * tests either the drawn meshes or a Bullet shape made for that one ray, so no physics world has
 * to exist. Making a collider also hands the interface the function that finds the object under a
 * pixel.
 */
#include "platform/physics/collider.h"

#include "platform/core/scene_object.h"
#include "platform/physics/bullet_bridge.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_hit.h"
#include "platform/ui/interface.h"

#include <glm/gtx/component_wise.hpp>

#include <algorithm>
#include <utility>

namespace kestrava {
namespace {

Ref<SceneObject> objectSeenAt(vec2 pixel) {
    const Ref<Camera> camera = Camera::topmost();
    const auto hit = camera ? castRay(camera->screenRay(pixel), camera->farPlane, camera->layerMask) : std::nullopt;
    return hit ? &hit->collider->object() : nullptr;
}

// A cheap test that spares most colliders the exact one.
bool passesNear(const Ray& ray, const ColliderShape& shape) {
    // The point on the ray nearest the centre, never behind the origin. The sum of the half sizes
    // reaches at least as far as any part of the shape: a capsule of radius 1 and half length 2
    // gives 1 + 2 + 1 = 4, while its tip is 3 away.
    const float along = std::max(0.f, glm::dot(shape.center - ray.origin, ray.direction));
    return glm::distance(ray.at(along), shape.center) <= glm::compAdd(shape.halfSize);
}

} // namespace

ColliderShape ColliderShape::box(vec3 size, vec3 center) {
    return {.kind = Kind::Box, .center = center, .halfSize = size / 2.f};
}

ColliderShape ColliderShape::capsule(vec3 from, vec3 to, float radius) {
    return {.kind = Kind::Capsule,
            .center = (from + to) / 2.f,
            .rotation = facing(to - from) * fromEuler({90, 0, 0}),
            .halfSize = {radius, glm::distance(from, to) / 2, radius}};
}

Collider::Collider(ColliderShape shape, bool trigger) : shape(std::move(shape)), trigger(trigger) {
    Interface::setWorldPicker(objectSeenAt);
}

ColliderShape Collider::worldShape() const {
    return {.kind = shape.kind,
            .center = object().toWorld(shape.center),
            .rotation = object().rotation() * shape.rotation,
            .halfSize = shape.halfSize * object().worldScale()};
}

std::unique_ptr<btConvexShape> makeBulletShape(const ColliderShape& shape) {
    if (shape.kind == ColliderShape::Kind::Capsule) {
        // Bullet wants the whole straight part without the round ends, so a half of 0.5 becomes 1.
        return std::make_unique<btCapsuleShape>(shape.halfSize.x, 2 * shape.halfSize.y);
    }
    return std::make_unique<btBoxShape>(toBullet(shape.halfSize));
}

std::optional<float> Collider::meets(const Ray& ray, float reach) const {
    if (drawing) return rayMeetsDrawing(ray, *drawing, reach, drawingMargin);
    const ColliderShape world = worldShape();
    if (!passesNear(ray, world)) return std::nullopt;

    const auto solid = makeBulletShape(world);
    const btTransform from(btQuaternion::getIdentity(), toBullet(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), toBullet(ray.at(reach)));
    // The shape and its place are passed separately; this bare object is there for the result to
    // refer to.
    btCollisionObject target;
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &target, solid.get(), toBullet(world.center, world.rotation), result);
    // The fraction is 0 at the origin and 1 at `reach`: with a reach of 10, 0.25 is a distance of
    // 2.5.
    return result.hasHit() ? std::optional(reach * result.m_closestHitFraction) : std::nullopt;
}

std::optional<RayHit> castRay(const Ray& ray, float reach, std::uint32_t layerMask) {
    std::optional<RayHit> nearest;
    for (Collider* collider : Collider::allRunning()) {
        if (!(layerMask >> collider->object().layer & 1)) continue;
        if (const auto distance = collider->meets(ray, reach)) {
            // Later colliders must now beat this hit: after one at 4, another at 7 is out of
            // reach.
            reach = *distance;
            nearest = {collider, ray.at(reach), reach};
        }
    }
    return nearest;
}

std::vector<RayHit> castRayThrough(const Ray& ray, float reach, std::uint32_t layerMask) {
    std::vector<RayHit> hits;
    for (Collider* collider : Collider::allRunning()) {
        if (!(layerMask >> collider->object().layer & 1)) continue;
        if (const auto distance = collider->meets(ray, reach)) hits.push_back({collider, ray.at(*distance), *distance});
    }
    // Hits at equal distances keep the order in which the colliders were visited.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

} // namespace kestrava
