// All that gives light.
#pragma once

#include "places/prop.h"

namespace art::places {

// 2 m high.
Prop stoneLantern();
// An iron fire basket on three legs; the fire is at y = 1.4.
Prop brazier();
// A paper lamp that stands on the floor; the flame is at y = 0.9.
Prop floorLamp();
// A round paper lantern about its origin, on a cord of the given length.
Prop hangingLantern(Color paper, float cord);
// The same in low relief, to vanish with the one-sided wall that it hangs on.
Prop wallLantern(Color paper);

} // namespace art::places
