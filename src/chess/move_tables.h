// For every square and kind of piece, the targets on an empty board. Never changed once built, so boards share them.
#pragma once

#include "chess/piece.h"

#include <memory>
#include <span>
#include <vector>

namespace kestrava {

struct cgMoveSet {
    struct Target {
        Square square;
        std::int8_t gain;
        bool mayWalk : 1;             // false for a pawn's diagonals
        bool mayCapture : 1;          // false for a pawn's steps ahead
        std::uint8_t nextWhenBlocked; // the first target that a piece on this one does not hide
    };

    cgMoveSet(const std::vector<int>& entries, Square square, PieceCode kind);

    // The ray that holds the square, from the piece outward; empty when there is none.
    std::span<const std::int8_t> _getFullRayFor(Square square) const;
    // The squares of the target's ray that come before it.
    std::span<const std::int8_t> _getRayIn(Square target) const;

    Square from;
    std::vector<std::int8_t> moves;            // targets, and the markers of cgMoveGenerator
    PieceCode type;                            // positive but for the black pawn
    std::vector<std::int8_t> positionalValues; // the gain of moving to each entry of `moves`
    std::vector<Target> targets;               // both lists with the markers worked out, as the search walks them
    SquareSet reach;                           // the squares of all targets
};

class MoveTables {
public:
    // The 8 x 8 tables are built once for the process.
    static std::shared_ptr<const MoveTables> forSize(std::uint8_t width, std::uint8_t height);

    MoveTables(std::uint8_t width, std::uint8_t height);

    // The code must be that of a piece.
    const cgMoveSet& of(PieceCode code, Square square) const {
        return sets[square * kindCount + (code == -chess::pawn ? 0 : chess::typeOf(code))];
    }

private:
    static constexpr int kindCount = 7; // the black pawn, then the six types
    std::vector<cgMoveSet> sets;
};

} // namespace kestrava
