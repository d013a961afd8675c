/*
 * Scores a position as one number, in which white's pieces count up and black's count down. Two
 * tables worked out at compile time hold a signed worth and a packed count for a piece code on a
 * square. Evaluate() adds up one entry per square, then reads the counts back for the pair bonuses
 * and adds castling last. The order of `pairedPieces` ties the two halves together, since an
 * entry's index picks its byte both in packing and in unpacking.
 */
#include "chess/board.h"

#include "chess/move_tables.h"
#include "chess/value_modifiers.h"

namespace kestrava {

using namespace chess;
using Values = cgValueModifiers;

namespace {

// What the piece on one square adds to the totals. Summing these needs no branch, and a search does little else.
struct Terms {
    int score = 0;
    std::uint32_t counts = 0; // one byte for each piece of `pairedPieces`
};

struct PairedPiece {
    PieceCode code;
    int bonus;
};

// Four entries fill the 32 bits of `counts`, so a fifth would need a wider type. Black's bonuses
// are negative already and are simply added.
constexpr std::array<PairedPiece, 4> pairedPieces{{{rook, Values::Value_RookPairBonus},
                                                   {-rook, -Values::Value_RookPairBonus},
                                                   {bishop, Values::Value_BishopPairBonus},
                                                   {-bishop, -Values::Value_BishopPairBonus}}};

// By square, then by piece code counted from the black king.
using TermTable = std::array<std::array<Terms, 2 * king + 1>, mostSquares>;

constexpr Terms termsOf(PieceCode code, int square, bool withPositions) {
    constexpr int material[] = {0,
                                Values::Value_Pawn,
                                Values::Value_Rook,
                                Values::Value_Knight,
                                Values::Value_Bishop,
                                Values::Value_Queen,
                                Values::Value_King};
    const PieceCode type = typeOf(code);
    // A queen is scored by material alone, wherever it stands.
    const int worth = material[type] + (withPositions && type != queen ? Values::position(type, square) : 0);
    Terms terms{.score = code > 0 ? worth : -worth};
    for (std::size_t index = 0; index < pairedPieces.size(); ++index)
        if (pairedPieces[index].code == code) terms.counts = 1u << (8 * index);
    return terms;
}

constexpr TermTable makeTermTable(bool withPositions) {
    TermTable table;
    for (int square = 0; square < mostSquares; ++square)
        for (PieceCode code = -king; code <= king; ++code)
            table[square][code + king] = termsOf(code, square, withPositions);
    return table;
}

constexpr TermTable positionalTerms = makeTermTable(true);
constexpr TermTable materialTerms = makeTermTable(false);

} // namespace

int cgBoard::Evaluate() const {
    const TermTable& table = Values::_verifyValueModifierSizes(squares.size()) ? positionalTerms : materialTerms;
    Terms total;
    for (std::size_t square = 0; square < squares.size(); ++square) {
        // Adding `king` shifts the codes from -king..king to 0..2 * king, so code 0 reads the
        // middle entry.
        const Terms& terms = table[square][squares[square] + king];
        total.score += terms.score;
        total.counts += terms.counts;
    }
    // Two white rooks and one black rook give 0x0102: byte 0 holds 2 and earns the bonus, byte 1
    // holds 1 and does not. A third white rook would add no second bonus.
    for (std::size_t index = 0; index < pairedPieces.size(); ++index)
        if ((total.counts >> (8 * index) & 0xff) >= 2) total.score += pairedPieces[index].bonus;

    // Having castled replaces the bonuses for rights, while rights on both wings add up.
    const auto castlingBonus = [this](bool white, bool castled) -> int {
        if (castled) return Values::Value_Castle;
        return (castling.kingAndRookUnmoved(white, Wing::Left) ? Values::Value_CastlingLongRights : 0) +
               (castling.kingAndRookUnmoved(white, Wing::Right) ? Values::Value_CastlingShortRights : 0);
    };
    return total.score + castlingBonus(true, whiteHasCastled) - castlingBonus(false, blackHasCastled);
}

} // namespace kestrava
