// Rocks, and the painted distance: a mountain, ranges of hills and banks of mist.
#pragma once

#include "places/prop.h"

namespace art::places {

// Half sunk in the ground; `cap` is the moss or the light on its top faces.
Mesh rock(Dice& dice, vec3 radii, Color color, Color cap);

// A lone snow-capped cone, 1 m high, that fades into `haze` at its foot. For Surface::Distant.
Mesh mountain(Color slope, Color snow, Color haze);

// A range around the origin, seen from inside, between two headings. For Surface::Distant.
struct Range {
    float distance, height;
    float from, to; // degrees
    Color crest, haze;
    bool wooded = false; // a fringe of tree tops
};
Mesh hills(const Range& range);

// An upright bank, soft at its ends and below, that faces a viewer who looks along +z.
Mesh mistBank(vec2 size, Color color);

} // namespace art::places
