// What an army brings along.
#pragma once

#include "places/strokes.h"

namespace art::places {

// A camp curtain, 2.3 m high, hung from poles at the given points. Its crests face those who see it run left to right.
Prop curtain(const Line& poles, Color cloth, Color mark);
// A tall, narrow banner, 3.8 m high.
Prop banner(Color cloth, Color mark);
Prop warDrum();
// A standing wooden shield.
Prop shield();
Prop spearRack();
// A straw-wrapped cask.
Prop cask();
Prop campStool();
// A mounted archer's wooden target.
Prop archeryTarget();
// A sagging straw rope hung with paper streamers.
Prop sacredRope(vec3 from, vec3 to, float radius);
// Posts and ropes around a floor of 6 m radius.
Prop ropedRing(Color floor, Color posts);
// 5 m long, along x.
Prop boat();

} // namespace art::places
