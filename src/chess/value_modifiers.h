// What the engine values: material, bonuses, the weights that order moves, and the piece-square tables.
#pragma once

#include "chess/piece.h"

#include <array>
#include <cstddef>

namespace kestrava {

struct cgValueModifiers {
    static constexpr int Value_Pawn = 1000;
    static constexpr int Value_Rook = 5000;
    static constexpr int Value_Knight = 3000;
    static constexpr int Value_Bishop = 3150;
    static constexpr int Value_Queen = 9000;
    static constexpr int Value_King = 50000;
    static constexpr std::int16_t Value_CastlingShortRights = 22;
    static constexpr std::int16_t Value_CastlingLongRights = 15;
    static constexpr std::int8_t Value_Castle = 85;
    static constexpr int Value_BishopPairBonus = 200;
    static constexpr int Value_RookPairBonus = 200;

    static constexpr std::int8_t AlphaBeta_Weight_Capture = 127;
    static constexpr std::int8_t AlphaBeta_Weight_LongCastle = 30;
    static constexpr std::int8_t AlphaBeta_Weight_ShortCastle = 30;
    static constexpr std::int8_t AlphaBeta_Weight_Check = 50;       // the capture of a king
    static constexpr std::int8_t AlphaBeta_Strong_Delineation = 20; // heavier root moves get the strong depth

    // From a8 to h1; the same entry serves white and black. The queen's table only orders moves.
    using Table = std::array<std::int8_t, 64>;
    // clang-format off
    static constexpr Table Positions_Bishop{
        -20,   0,   0,   0,   0,   0,   0, -20,
          0,  22,   5,   5,   5,   5,  22,   0,
         10,   0,  12,  15,  15,  12,   5,  10,
          5,  10,  12,  25,  25,  12,  10,   5,
          5,  10,  12,  25,  25,  12,  10,   5,
         10,   5,  12,  12,  15,  12,   5,  10,
          0,  22,   5,   5,   5,   5,  22,   0,
        -20,   0,   0, -10,   0, -10,   0, -20,
    };
    static constexpr Table Positions_Rook{
          0,   5,  15,  18,  18,  15,   5,   0,
          0,   0,   0,   0,   0,   0,   0,   0,
          0,   0,   0,   0,   0,   0,   0,   0,
          0,   0,   0,   0,   0,   0,   0,   0,
          0,   0,   0,   0,   0,   0,   0,   0,
          0,   0,   0,   0,   0,   0,   0,   0,
          0,   0,   0,   0,   0,   0,   0,   0,
          0,   5,   7,  18,  18,   7,   5,   0,
    };
    static constexpr Table Positions_Knight{
          0,  -5,   0,   0,   0,   0,  -5,   0,
          0,   0,   0,   5,   5,   0,   0,   0,
          3,   5,  25,  25,  25,  25,   5,   3,
          0,  15,  25,  40,  40,  25,  15,   0,
          0,  15,  25,  40,  40,  25,  15,   0,
          3,   5,  25,  25,  25,  25,   5,   3,
          0,   0,   0,   5,   5,   0,   0,   0,
          0,  -5,   0,   0,   0,   0,  -5,   0,
    };
    static constexpr Table Positions_Pawn{
          0,   0,   0,   0,   0,   0,   0,   0,
          0,   0,   0,   0,   0,   0,   0,   0,
          3,   3,   5,   5,   5,   5,   3,   3,
        -10,   3,  12,  15,  23,  12,   5, -10,
        -10,   0,  15,  15,  22,  12,   7, -10,
          5,   5,  15,  15,  15,  15,   5,   5,
          0,   0,   0,   0,   0,   0,   0,   0,
          0,   0,   0,   0,   0,   0,   0,   0,
    };
    static constexpr Table Positions_Queen{
          0,   0,   0,   0,   1,   0,   0,   0,
          0,   2,  15,   0,   6,   0,   0,   0,
          3,   5,   0,   5,   5,   5,   3,   3,
         12,   0,   0,   0,   0,   0,   0,  15,
          0,   0,   0,   0,   0,   0,   0,   0,
          5,   5,  15,  15,   5,   5,   0,   0,
          0,   0,  12,  12,   5,   0,   0,   0,
          0,   0,   0,   0,   1,   0,   0,   0,
    };
    // clang-format on

    // A type's table entry; 0 for the king and beyond the tables.
    static constexpr int position(PieceCode type, std::size_t square) {
        if (square >= Table().size()) return 0;
        switch (type) {
        case chess::pawn: return Positions_Pawn[square];
        case chess::rook: return Positions_Rook[square];
        case chess::knight: return Positions_Knight[square];
        case chess::bishop: return Positions_Bishop[square];
        case chess::queen: return Positions_Queen[square];
        default: return 0;
        }
    }

    // Whether the tables suit a board of that many squares. Any other board is evaluated as if they held zeros.
    static constexpr bool _verifyValueModifierSizes(std::size_t squareCount) { return squareCount == Table().size(); }
};

} // namespace kestrava
