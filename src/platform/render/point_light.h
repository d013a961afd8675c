// A lantern's light. It casts no shadow, and reaches only cameras that see its object's layer.
#pragma once

#include "platform/core/enrolled.h"
#include "platform/core/math.h"

namespace kestrava {

class PointLight : public Enrolled<PointLight> {
public:
    PointLight(vec3 color, float range) : color(color), range(range) {}

    vec3 color;  // may exceed 1
    float range; // metres, at which it has faded to nothing
};

} // namespace kestrava
