// Trees and smaller growth. Each call throws the dice anew, so no two are alike.
#pragma once

#include "places/prop.h"

namespace art::places {

enum class Detail { Close, Near, Far };

// About 4.5 m high, and bent by the wind towards +x.
Prop pine(Dice& dice, Detail detail = Detail::Near);
// In full blossom, about 4.3 m high and 5 m across.
Prop cherry(Dice& dice, Detail detail = Detail::Near);
// A spire for distant woods, 1 m high.
Mesh cedar(Color color);
// A clipped, round shrub about 1.4 m across.
Prop shrub(Dice& dice, Color color);
// Blades about 0.6 m high.
Prop grassTuft(Dice& dice, Color color);
// A few canes about 6 m high.
Prop bamboo(Dice& dice);
// Flecks strewn over a disc of ground, such as petals or grit. `size` is that of the largest.
Prop flecks(Dice& dice, float radius, int count, float size, Color color);

} // namespace art::places
