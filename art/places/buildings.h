// Castle and shrine architecture.
#pragma once

#include "places/prop.h"

namespace art::places {

// A plastered wall on a stone footing, under tiles: 3 m high, along x and centred.
Prop castleWall(float length);
// 7 m wide; it joins two walls.
Prop gatehouse();
// A hall with a veranda and paper doors: 17 m wide, 8 m deep, 5 m high.
Prop hall();
// Storeys on a stone mound, of which the lowest is `width` across.
Prop keep(float width, int storeys);
// Five roofs; 14 m high.
Prop pagoda();
// 5 m high.
Prop torii();
// A vermilion arch along x.
Prop archedBridge(float length);

} // namespace art::places
