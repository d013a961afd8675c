// Squares and piece codes, the vocabulary of the rules.
#pragma once

#include <bitset>
#include <cstdint>

namespace kestrava {

// row * width + file. Row 0 is black's back rank: on 8 x 8, a8 is 0 and h1 is 63.
using Square = std::uint8_t;

// The move tables hold squares as signed bytes, which bounds the size of a board.
inline constexpr int mostSquares = 128;
using SquareSet = std::bitset<mostSquares>;

// One of the types below for white, its negative for black, 0 for an empty square.
using PieceCode = std::int8_t;

namespace chess {

inline constexpr PieceCode empty = 0, pawn = 1, rook = 2, knight = 3, bishop = 4, queen = 5, king = 6;

constexpr PieceCode typeOf(PieceCode code) {
    return code < 0 ? -code : code;
}

constexpr PieceCode codeOf(PieceCode type, bool white) {
    return white ? type : -type;
}

constexpr bool slides(PieceCode type) {
    return type == rook || type == bishop || type == queen;
}

constexpr bool isPromotionChoice(PieceCode type) {
    return type >= rook && type <= queen;
}

// The capital letter that notation gives a type other than the pawn.
constexpr char letterOf(PieceCode type) {
    return "??RNBQK"[type];
}

// The type that a capital letter names, or `empty`.
constexpr PieceCode typeOfLetter(char letter) {
    for (PieceCode type = rook; type <= king; ++type)
        if (letterOf(type) == letter) return type;
    return empty;
}

} // namespace chess
} // namespace kestrava
