// Where a rectangle's own units lie on the screen: a shift, a scale and a turn.
#pragma once

#include "platform/ui/area.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace kestrava {

struct Placement {
    glm::vec2 origin;     // on the screen
    glm::mat2 axes{1.0f}; // pixels for one unit along x and along y

    glm::vec2 toScreen(glm::vec2 point) const { return origin + axes * point; }
    glm::vec2 toLocal(glm::vec2 pixel) const { return glm::inverse(axes) * (pixel - origin); }
    bool isUpright() const { return axes[0].y == 0 && axes[1].x == 0 && axes[0].x > 0 && axes[1].y > 0; }

    // The smallest upright area around the placed one.
    Area toScreen(const Area& area) const {
        const glm::vec2 half = area.size() * 0.5f;
        const glm::vec2 reach = glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y);
        const glm::vec2 center = toScreen(area.center());
        return {center - reach, center + reach};
    }
};

} // namespace kestrava
