// A sky cut from flat shapes, like the blocks of a print. Triangles are far cheaper than working it out for each pixel.
#pragma once

#include "platform/render/sky.h"

#include <glm/vec4.hpp>

#include <vector>

namespace kestrava {

struct SkyVertex {
    glm::vec3 direction;
    glm::vec4 color; // premultiplied
};

// Lists of triangles, painted in this order.
struct SkyShapes {
    std::vector<SkyVertex> dome;   // open below, where the picture is simply cleared to the ground's colour
    std::vector<SkyVertex> lights; // stars, and the sun or moon
    std::vector<SkyVertex> clouds;
};

SkyShapes cutSkyShapes(const Sky& sky);

} // namespace kestrava
