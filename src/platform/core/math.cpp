/*
 * Builds rotations and matrices and takes rotations apart again, with guards for vectors that have
 * no direction. toEuler() undoes fromEuler() as a rotation, though not always with the same three
 * numbers.
 */
#include "platform/core/math.h"

#include <cmath>

namespace kestrava {

quat fromEuler(vec3 degrees) {
    const vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, axis::up) * glm::angleAxis(angle.x, axis::right) *
           glm::angleAxis(angle.z, axis::forward);
}

vec3 toEuler(quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(glm::normalize(rotation));
    const float level = std::hypot(basis[2].x, basis[2].z);
    // level is the size of the cosine of x and never negative, so x lies between -90 and 90: (100,
    // 0, 0) comes back as (80, 180, 180).
    vec3 angle{std::atan2(-basis[2].y, level), 0, 0};
    if (level > 1e-4f) {
        angle.y = std::atan2(basis[2].x, basis[2].z);
        angle.z = std::atan2(basis[0].y, basis[1].y);
    } else { // looking straight up or down, where y and z turn about the same line
        // z stays 0 and y takes the whole turn: (90, 30, 10) comes back as (90, 20, 0).
        angle.y = std::atan2(-basis[0].z, basis[0].x);
    }
    const auto wrap = [](float degrees) { return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f); };
    angle = glm::degrees(angle);
    return {wrap(angle.x), wrap(angle.y), wrap(angle.z)};
}

quat facing(vec3 forward, vec3 up) {
    const vec3 z = normalizedOrZero(forward);
    if (z == vec3(0)) return {1, 0, 0, 0};
    vec3 x = normalizedOrZero(glm::cross(up, z));
    // With forward along up, x is the right axis less its part along z, or comes from axis::up
    // where z is itself close to the right axis.
    if (x == vec3(0)) x = std::abs(z.x) < 0.9f ? glm::normalize(axis::right - z * z.x) : glm::cross(axis::up, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

vec3 moveTowards(vec3 from, vec3 target, float distance) {
    const float left = glm::distance(from, target);
    // The test for 0 avoids a division by zero when distance is negative.
    return left <= distance || left == 0 ? target : from + (target - from) * (distance / left);
}

vec3 normalizedOrZero(vec3 vector) {
    const float length = glm::length(vector);
    return length < 1e-5f ? vec3(0) : vector / length;
}

mat4 composeMatrix(vec3 position, quat rotation, vec3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {vec4(basis[0] * scale.x, 0), vec4(basis[1] * scale.y, 0), vec4(basis[2] * scale.z, 0), vec4(position, 1)};
}

} // namespace kestrava
