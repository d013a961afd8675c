// A move as a plain value, which the rules work on and the search keeps by the million. The game sees cgSimpleMove.
#pragma once

#include "chess/piece.h"

#include <vector>

namespace kestrava {

struct CompactMove {
    enum class Kind : std::uint8_t { Plain, Castling, EnPassant, Null };

    Square from = 0;
    Square to = 0;
    std::int8_t weight = 0;
    Kind kind = Kind::Plain;
    Square secondFrom = 0;             // castling: where the rook starts; en passant: the captured pawn's square
    Square secondTo = 0;               // castling: where the rook lands
    PieceCode captured = chess::empty; // written when the move is made
    PieceCode promotion = chess::pawn; // a pawn: none, or not chosen yet
};

using CompactMoves = std::vector<CompactMove>;

} // namespace kestrava
