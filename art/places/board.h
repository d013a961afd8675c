// The board: 64 squares with their tops at y = 0, in a rim that carries the coordinates.
#pragma once

#include "kit/model.h"

namespace art::places {

struct BoardStyle {
    Color light, dark;
    Color joint; // between the squares
    Color rim;
    Color inlay;   // the coordinates, and the rule around the squares
    Color fitting; // the corner pieces
    Color side;
    enum { Planks, Flagstones, Veneer } squares;
};

Mesh buildBoard(const BoardStyle& style);

} // namespace art::places
