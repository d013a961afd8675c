// Paintings on gold leaf, as drawings (see strokes.h) from x = -width / 2 to width / 2 and from y = 0 up.
#pragma once

#include "places/strokes.h"

namespace art::places {

enum class Motif { Pine, Waves, Plum };

Mesh painting(Motif motif, vec2 size);

} // namespace art::places
