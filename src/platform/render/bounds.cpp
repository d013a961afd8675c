/*
 * Grows boxes around points and other boxes, carries them through matrices and tests them against
 * a camera's six planes, the last two by their middle and half size.
 */
#include "platform/render/bounds.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace kestrava {

float Bounds::distanceTo(glm::vec3 point) const {
    return glm::distance(point, glm::clamp(point, low, high));
}

void Bounds::include(glm::vec3 point, float radius) {
    low = glm::min(low, point - radius);
    high = glm::max(high, point + radius);
}

void Bounds::include(const Bounds& other) {
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
}

Bounds Bounds::transformed(const glm::mat4& matrix) const {
    // The size of an empty box overflows to minus infinity, which would spoil the sums below.
    if (empty()) return {};
    const glm::vec3 middle = matrix * glm::vec4(center(), 1);
    glm::vec3 reach{0};
    // Turned by 45 degrees, a square of side 2 reaches 0.71 + 0.71, about 1.41, each way.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(glm::vec3(matrix[axis])) * size()[axis] * 0.5f;
    return {middle - reach, middle + reach};
}

Frustum::Frustum(const glm::mat4& worldToClip) {
    const glm::mat4 rows = glm::transpose(worldToClip);
    // A point is in view when x, y and z each lie between -w and w; each of the six limits becomes
    // a plane, positive inside.
    for (std::size_t axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::touches(const Bounds& bounds) const {
    if (bounds.empty()) return false;
    const glm::vec4 middle{bounds.center(), 1};
    const glm::vec3 reach = bounds.size() * 0.5f;
    return std::ranges::all_of(planes, [&](const glm::vec4& plane) {
        // The corner furthest along the plane's normal decides.
        return glm::dot(plane, middle) + glm::dot(glm::abs(glm::vec3(plane)), reach) >= 0;
    });
}

} // namespace kestrava
