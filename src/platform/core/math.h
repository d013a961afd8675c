// Vectors, rotations and the few operations the game needs beyond GLM's.
// Space is left-handed: x right, y up, z forward, in metres. Angles are in degrees.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace kestrava {

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

// sRGB with alpha, each channel from 0 to 1.
using Color = vec4;

constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}

namespace axis {
inline constexpr vec3 right{1, 0, 0};
inline constexpr vec3 up{0, 1, 0};
inline constexpr vec3 forward{0, 0, 1};
} // namespace axis

struct Ray {
    vec3 origin;
    vec3 direction = axis::forward; // of length 1

    vec3 at(float distance) const { return origin + direction * distance; }
};

// Euler angles are applied about z, then x, then y.
quat fromEuler(vec3 degrees);
// Each angle comes back in [0, 360).
vec3 toEuler(quat rotation);

// The rotation that turns +z along `forward`, keeping +y as near to `up` as it can. No rotation for a zero vector.
quat facing(vec3 forward, vec3 up = axis::up);

// A step of at most `distance` that never passes the target.
vec3 moveTowards(vec3 from, vec3 target, float distance);

// The vector at length 1; zero when it is too short to have a direction.
vec3 normalizedOrZero(vec3 vector);

// Scales, then rotates, then moves.
mat4 composeMatrix(vec3 position, quat rotation, vec3 scale);

} // namespace kestrava
