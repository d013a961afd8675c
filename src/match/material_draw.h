// When neither side has enough left to play on.
#pragma once

#include "chess/chess_fwd.h"

namespace kestrava {

// Kings apart: nothing, or only the knights of one side, or only bishops that all stand on one square colour.
bool isDrawnByMaterial(const cgBoard& board);

} // namespace kestrava
