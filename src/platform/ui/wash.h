// How a control's state changes the colours of all that is drawn for it.
#pragma once

#include <glm/vec3.hpp>

namespace kestrava {

struct Wash {
    float kept = 1; // the part of each colour that stays
    glm::vec3 added;
};

} // namespace kestrava
