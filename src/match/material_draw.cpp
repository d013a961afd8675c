/*
 * Sorts the pieces into four kinds and finds a draw when at most one is present; a pawn, rook or
 * queen rules it out at once.
 */
#include "match/material_draw.h"

#include "chess/board.h"

#include <set>

namespace kestrava {

bool isDrawnByMaterial(const cgBoard& board) {
    enum class Kind { WhiteKnight, BlackKnight, LightBishop, DarkBishop };
    std::set<Kind> kinds;
    for (int square = 0; square < std::ssize(board.squares); ++square) {
        const PieceCode code = board.squares[square];
        // On a board 8 wide, square 9 is row 1, column 1: the sum 2 is even, so light.
        const bool light = (square / board.boardWidth + square % board.boardWidth) % 2 == 0;
        switch (chess::typeOf(code)) {
        case chess::empty:
        case chess::king: break;
        case chess::knight: kinds.insert(code > 0 ? Kind::WhiteKnight : Kind::BlackKnight); break;
        case chess::bishop: kinds.insert(light ? Kind::LightBishop : Kind::DarkBishop); break;
        default: return false;
        }
    }
    // Kinds are counted, not pieces: two white knights are one kind, a knight on each side two.
    return kinds.size() <= 1;
}

} // namespace kestrava
