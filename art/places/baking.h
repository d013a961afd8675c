// Light that is worked out once, so that the game need not: the scenery's shadows, and the pools around lanterns.
#pragma once

#include "places/scenery.h"

namespace art::places {

// Lays the crisp outline of all that stands so far on the ground, as one blended layer. Shadows fall only where
// `isGround` says, and within 56 m of the board.
void castShadows(Scenery& scenery, vec3 towardsLight, Color color, const std::function<bool(vec2)>& isGround);

struct Lamp {
    vec3 position;
    float reach;
    Color color;
};

// Dims the lit surfaces to `darkness`, but for what the lamps reach.
void bakeLamps(Scenery& scenery, const std::vector<Lamp>& lamps, Color darkness);

} // namespace art::places
