// Between our maths and Bullet's. For this folder's source files only.
#pragma once

#include "platform/physics/collider.h"

#include <btBulletCollisionCommon.h>

#include <memory>

namespace kestrava {

inline btVector3 toBullet(vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion toBullet(quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform toBullet(vec3 position, quat rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}
inline vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline quat fromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

// About its own centre and axes.
std::unique_ptr<btConvexShape> makeBulletShape(const ColliderShape& shape);

} // namespace kestrava
