// What a board remembers for castling: where kings and rooks started, how often they have moved, and where they land.
#pragma once

#include "chess/piece.h"

#include <optional>
#include <span>
#include <vector>

namespace kestrava {

// Left is the a-file's side, where castling is long.
enum class Wing { Left, Right };

struct CastlingRoute {
    Square kingFrom, kingTo, rookFrom, rookTo;
    std::span<const Square> cross; // between king and rook, starting beside the king
};

struct CastlingState {
    // The counter of a rook that the board never had.
    static constexpr int noRook = 255;

    struct CastlingSquares {
        std::vector<Square> cross;
        Square kingTo, rookTo;
    };
    static CastlingSquares _findCastlingSquares(Square king, Square rook);
    // The squares strictly between the two, walking from the start.
    static std::vector<Square> _range(Square start, Square end);

    // Takes the position as the start of a game. The kings' counters stay.
    void startFrom(std::span<const PieceCode> squares);

    // Counts a piece leaving a square, by moving or by being captured (1), or the take-back of that (-1).
    void countRook(PieceCode code, Square square, int change);
    void countKing(bool white, int change) { (white ? _whiteKingMoves : _blackKingMoves) += change; }

    bool hadRook(bool white) const { return !(white ? _whiteRooksStart : _blackRooksStart).empty(); }
    bool kingAndRookUnmoved(bool white, Wing wing) const;
    // None when the side started without a king, or without that rook.
    std::optional<CastlingRoute> route(bool white, Wing wing) const;

    int _whiteLeftRookMoves = noRook, _whiteRightRookMoves = noRook;
    int _blackLeftRookMoves = noRook, _blackRightRookMoves = noRook;
    int _whiteKingMoves = 0, _blackKingMoves = 0;
    std::vector<Square> _blackRooksStart, _whiteRooksStart; // the left rook, then the right one
    std::optional<Square> _blackKingStart, _whiteKingStart;
    std::vector<Square> _whiteLeftCastleCrossSquares, _whiteRightCastleCrossSquares;
    std::vector<Square> _blackLeftCastleCrossSquares, _blackRightCastleCrossSquares;
    Square _whiteKingLeftCastleTo = 0, _whiteKingRightCastleTo = 0;
    Square _blackKingLeftCastleTo = 0, _blackKingRightCastleTo = 0;
    Square _whiteRookLeftCastleTo = 0, _whiteRookRightCastleTo = 0;
    Square _blackRookLeftCastleTo = 0, _blackRookRightCastleTo = 0;
};

} // namespace kestrava
