// The moves of a game. They are shared objects: a list of legal moves, the history and the match all hold the same
// move, and see what the board writes into it.
#pragma once

#include "chess/chess_fwd.h"
#include "chess/compact_move.h"

#include <string>

namespace kestrava {

class cgSimpleMove {
public:
    cgSimpleMove(Square from, Square to, std::int8_t weight = 0) : from(from), to(to), positionalVal(weight) {}
    virtual ~cgSimpleMove() = default;

    // A new move of the same class with every field copied.
    virtual MovePtr duplicate() const;
    virtual CompactMove compact() const;

    Square from; // the king's squares when castling
    Square to;
    PieceCode capturedType = chess::empty; // written by cgBoard::move, and so by verifyLegality
    std::int8_t positionalVal;             // ordering weight
    int val = 0;                           // the engine's score, from white's view
    MovePtr bestResponse;
    bool promotioned = false;
    PieceCode promotionedType = chess::pawn; // a pawn: none, or not chosen yet
    std::string time = "00:00";              // "HH:mm", stamped by the match
    int fatalityIndex = -1;                  // a capture's entry in the arena history
    bool gaveCheck = false;                  // written by cgBoard::move
};

class cgCastlingMove final : public cgSimpleMove {
public:
    cgCastlingMove(Square from, Square to, std::int8_t weight, Square s_from, Square s_to)
        : cgSimpleMove(from, to, weight), secondFrom(s_from), secondTo(s_to) {}

    MovePtr duplicate() const override;
    CompactMove compact() const override;

    Square secondFrom; // the rook's squares
    Square secondTo;
};

class cgEnPassantMove final : public cgSimpleMove {
public:
    cgEnPassantMove(Square from, Square to, std::int8_t weight, Square attackSquare)
        : cgSimpleMove(from, to, weight), attackingSquare(attackSquare) {}

    MovePtr duplicate() const override;
    CompactMove compact() const override;

    Square attackingSquare; // where the captured pawn stands
};

// A new move object of the class that suits a generated move.
MovePtr expand(const CompactMove& move);

} // namespace kestrava
