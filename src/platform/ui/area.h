// An upright rectangle, and margins around one. As everywhere in the interface, y is up.
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace kestrava {

struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Margins() = default;
    // Not explicit, so a plain number can be passed where margins are wanted.
    constexpr Margins(float all) : Margins(all, all) {}
    constexpr Margins(float sides, float ends) : Margins(sides, ends, sides, ends) {}
    constexpr Margins(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    glm::vec2 total() const { return {left + right, top + bottom}; }
};

// Holds its min edges but not its max edges, so a point on the border of two neighbours belongs to
// one of them.
struct Area {
    glm::vec2 min;
    glm::vec2 max;

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    // (0, 0) is the bottom left corner and (1, 1) the top right.
    glm::vec2 at(glm::vec2 fraction) const { return min + size() * fraction; }
    // Also true when the corners have crossed, as they do when areas that do not meet are
    // intersected: 0 to 10 with 20 to 30 gives min 20 and max 10.
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(glm::vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Area intersection(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    // An empty area is not skipped; its corners stretch the result too.
    Area joined(const Area& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    // As y is up, bottom raises min and top lowers max.
    Area inset(const Margins& by) const {
        return {min + glm::vec2(by.left, by.bottom), max - glm::vec2(by.right, by.top)};
    }
};

} // namespace kestrava
