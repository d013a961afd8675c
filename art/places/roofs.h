// Tiled roofs, with their eaves at y = 0.
#pragma once

#include "places/prop.h"

namespace art::places {

// Four hollow slopes with upturned corners, from the half-sizes `eaves` to the half-sizes `top`.
Mesh hippedRoof(vec2 eaves, vec2 top, float height, float tileWidth);
// Two slopes with plastered ends; the ridge runs along x.
Mesh gabledRoof(vec2 eaves, float height, float tileWidth);
// A gabled roof on a hipped one, as halls and keeps have.
Mesh crowningRoof(vec2 eaves, float height, float tileWidth);

} // namespace art::places
