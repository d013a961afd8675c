// Where an object is: its local transform, and the world matrix that is worked out only when asked for.
#include "platform/core/scene_object.h"

#include <glm/matrix.hpp>

namespace kestrava {

void SceneObject::setLocalPosition(vec3 position) {
    local.position = position;
    transformChanged();
}

void SceneObject::setLocalRotation(quat rotation) {
    local.rotation = rotation;
    transformChanged();
}

void SceneObject::setLocalScale(vec3 scale) {
    local.scale = scale;
    transformChanged();
}

void SceneObject::transformChanged() {
    // A stale object has only stale objects below it, so the walk can end here. Repeated moves
    // without a read in between cost next to nothing.
    if (std::exchange(worldStale, true)) return;
    for (const auto& child : ownChildren) child->transformChanged();
}

const mat4& SceneObject::worldMatrix() const {
    // Working out a matrix also refreshes every parent above, so a fresh object never sits below a
    // stale one, as transformChanged() requires.
    if (std::exchange(worldStale, false)) {
        cachedWorld = composeMatrix(local.position, local.rotation, local.scale);
        if (parentObject) cachedWorld = parentObject->worldMatrix() * cachedWorld;
    }
    return cachedWorld;
}

// Multiplied down the chain of parents rather than taken from the matrix, which also contains
// scale.
quat SceneObject::rotation() const {
    return parentObject ? parentObject->rotation() * local.rotation : local.rotation;
}

vec3 SceneObject::worldScale() const {
    const mat4& world = worldMatrix();
    return {glm::length(vec3(world[0])), glm::length(vec3(world[1])), glm::length(vec3(world[2]))};
}

void SceneObject::setPosition(vec3 position) {
    // Below an unrotated parent at x = 1 with scale 2, a world x of 5 is stored as 2.
    setLocalPosition(parentObject ? parentObject->toLocal(position) : position);
}

void SceneObject::setRotation(quat rotation) {
    // Undoes the parent's rotation, so that rotation() gives the requested one; normalizing keeps
    // rounding errors from building up.
    setLocalRotation(glm::normalize(parentObject ? glm::inverse(parentObject->rotation()) * rotation : rotation));
}

vec3 SceneObject::toLocal(vec3 worldPoint) const {
    return glm::inverse(worldMatrix()) * vec4(worldPoint, 1);
}

void SceneObject::lookAt(vec3 point, vec3 upward) {
    const vec3 direction = normalizedOrZero(point - position());
    if (direction != vec3(0)) setRotation(facing(direction, upward));
}

} // namespace kestrava
