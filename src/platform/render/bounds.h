// Boxes around things, and the test of whether a camera can see one.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <limits>

namespace kestrava {

// A box along the axes. It starts empty.
struct Bounds {
    glm::vec3 low{std::numeric_limits<float>::max()};
    glm::vec3 high{std::numeric_limits<float>::lowest()};

    bool empty() const { return low.x > high.x; }
    glm::vec3 center() const { return (low + high) * 0.5f; }
    glm::vec3 size() const { return high - low; }
    float distanceTo(glm::vec3 point) const;

    void include(glm::vec3 point, float radius = 0);
    void include(const Bounds& other);
    Bounds transformed(const glm::mat4& matrix) const;
};

class Frustum {
public:
    explicit Frustum(const glm::mat4& worldToClip);

    // May say yes for a box just outside a corner, but never no for one that shows.
    bool touches(const Bounds& bounds) const;

private:
    std::array<glm::vec4, 6> planes;
};

} // namespace kestrava
