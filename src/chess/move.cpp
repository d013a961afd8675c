/*
 * Copies moves and converts them between shared objects and the compact form. The virtual calls
 * keep the extra squares of castling and en passant, and `expand` picks the class back from the
 * kind.
 */
#include "chess/move.h"

namespace kestrava {

MovePtr cgSimpleMove::duplicate() const {
    return std::make_shared<cgSimpleMove>(*this);
}

CompactMove cgSimpleMove::compact() const {
    return {.from = from, .to = to, .weight = positionalVal, .captured = capturedType, .promotion = promotionedType};
}

MovePtr cgCastlingMove::duplicate() const {
    return std::make_shared<cgCastlingMove>(*this);
}

CompactMove cgCastlingMove::compact() const {
    return {from, to, positionalVal, CompactMove::Kind::Castling, secondFrom, secondTo};
}

MovePtr cgEnPassantMove::duplicate() const {
    return std::make_shared<cgEnPassantMove>(*this);
}

CompactMove cgEnPassantMove::compact() const {
    CompactMove move = cgSimpleMove::compact();
    move.kind = CompactMove::Kind::EnPassant;
    // The captured pawn's square travels in `secondFrom`, where `expand` reads it back.
    move.secondFrom = attackingSquare;
    return move;
}

// Only the squares and the weight are carried over: the new object starts with no capture and no
// promotion, whatever the compact move holds.
MovePtr expand(const CompactMove& move) {
    switch (move.kind) {
    case CompactMove::Kind::Castling:
        return std::make_shared<cgCastlingMove>(move.from, move.to, move.weight, move.secondFrom, move.secondTo);
    case CompactMove::Kind::EnPassant:
        return std::make_shared<cgEnPassantMove>(move.from, move.to, move.weight, move.secondFrom);
    default: return std::make_shared<cgSimpleMove>(move.from, move.to, move.weight);
    }
}

} // namespace kestrava
