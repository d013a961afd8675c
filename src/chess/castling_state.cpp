/*
 * Tracks whether a side may still castle and which squares that involves. startFrom() scans a
 * position for kings and rooks, then works out the crossed and landing squares for each wing.
 * After that countRook() and the kings' counters follow the game, kingAndRookUnmoved() reads them,
 * and route() hands out the stored squares. Whether the way is free or attacked is not decided
 * here.
 */
#include "chess/castling_state.h"

namespace kestrava {
namespace {

using State = CastlingState;

// The fields of one side's wing, so that each rule is written once for all four.
struct WingFields {
    int State::*rookMoves;
    std::vector<Square> State::*cross;
    Square State::*kingTo;
    Square State::*rookTo;
};

// The first index is `white`, so black comes first; the second is the value of Wing, Left before
// Right.
constexpr WingFields wingFields[2][2] = {{{&State::_blackLeftRookMoves, &State::_blackLeftCastleCrossSquares,
                                           &State::_blackKingLeftCastleTo, &State::_blackRookLeftCastleTo},
                                          {&State::_blackRightRookMoves, &State::_blackRightCastleCrossSquares,
                                           &State::_blackKingRightCastleTo, &State::_blackRookRightCastleTo}},
                                         {{&State::_whiteLeftRookMoves, &State::_whiteLeftCastleCrossSquares,
                                           &State::_whiteKingLeftCastleTo, &State::_whiteRookLeftCastleTo},
                                          {&State::_whiteRightRookMoves, &State::_whiteRightCastleCrossSquares,
                                           &State::_whiteKingRightCastleTo, &State::_whiteRookRightCastleTo}}};

const WingFields& fieldsOf(bool white, Wing wing) {
    return wingFields[white][static_cast<int>(wing)];
}

std::optional<Square> kingStart(const State& state, bool white) {
    return white ? state._whiteKingStart : state._blackKingStart;
}

// Takes the wing as an index into the list of starting rooks, so a lone rook is found under Left
// and a third one under neither wing.
std::optional<Square> rookStart(const State& state, bool white, Wing wing) {
    const auto& starts = white ? state._whiteRooksStart : state._blackRooksStart;
    const auto index = static_cast<std::size_t>(wing);
    return index < starts.size() ? std::optional(starts[index]) : std::nullopt;
}

void startWing(State& state, bool white, Wing wing) {
    const WingFields& fields = fieldsOf(white, wing);
    const auto king = kingStart(state, white);
    const auto rook = rookStart(state, white, wing);
    // A missing rook gets a counter that is not zero, which is enough to make kingAndRookUnmoved()
    // fail for that wing.
    state.*fields.rookMoves = rook ? 0 : State::noRook;
    // The squares of an earlier position may remain in the fields here. route() returns nothing in
    // the same two cases, so they are not handed out.
    if (!king || !rook) return;
    const auto squares = State::_findCastlingSquares(*king, *rook);
    state.*fields.cross = squares.cross;
    state.*fields.kingTo = squares.kingTo;
    state.*fields.rookTo = squares.rookTo;
}

} // namespace

std::vector<Square> CastlingState::_range(Square start, Square end) {
    std::vector<Square> between;
    const int step = start < end ? 1 : -1;
    // Both ends are left out: 60 to 56 gives 59, 58, 57. Neighbouring or equal squares give an
    // empty list.
    for (int square = start + step; (end - square) * step > 0; square += step) between.push_back(square);
    return between;
}

CastlingState::CastlingSquares CastlingState::_findCastlingSquares(Square king, Square rook) {
    const std::vector<Square> cross = _range(king, rook);
    const int step = king < rook ? 1 : -1;
    // The king goes half the distance to the rook, rounded up, and the rook lands on the square it
    // passed last. From 60, a rook on 63 leaves 2 squares between and (2 + 2) / 2 = 2, so the king
    // lands on 62 and the rook on 61. A rook on 56 leaves 3, and (3 + 2) / 2 is again 2: 58 and
    // 59.
    const Square kingTo = king + step * static_cast<int>((cross.size() + 2) / 2);
    return {cross, kingTo, static_cast<Square>(kingTo - step)};
}

void CastlingState::startFrom(std::span<const PieceCode> squares) {
    _whiteRooksStart.clear();
    _blackRooksStart.clear();
    _whiteKingStart = _blackKingStart = std::nullopt;
    for (std::size_t index = 0; index < squares.size(); ++index) {
        const auto square = static_cast<Square>(index);
        const PieceCode code = squares[index];
        // Scanning upwards puts the left rook of a row first, the order rookStart() relies on. Of
        // several kings of one colour, the last one found is kept.
        if (chess::typeOf(code) == chess::rook) (code > 0 ? _whiteRooksStart : _blackRooksStart).push_back(square);
        if (chess::typeOf(code) == chess::king) (code > 0 ? _whiteKingStart : _blackKingStart) = square;
    }
    for (bool white : {true, false})
        for (Wing wing : {Wing::Left, Wing::Right}) startWing(*this, white, wing);
}

void CastlingState::countRook(PieceCode code, Square square, int change) {
    // Compares the colour and the starting square, not the piece type. A take-back must pass the
    // same code and square as the move did, or the counter will not return to zero. A wing without
    // a rook matches no square and keeps its `noRook`.
    for (Wing wing : {Wing::Left, Wing::Right})
        if (rookStart(*this, code > 0, wing) == square) this->*fieldsOf(code > 0, wing).rookMoves += change;
}

bool CastlingState::kingAndRookUnmoved(bool white, Wing wing) const {
    return (white ? _whiteKingMoves : _blackKingMoves) == 0 && this->*fieldsOf(white, wing).rookMoves == 0;
}

std::optional<CastlingRoute> CastlingState::route(bool white, Wing wing) const {
    const auto king = kingStart(*this, white);
    const auto rook = rookStart(*this, white, wing);
    if (!king || !rook) return std::nullopt;
    const WingFields& fields = fieldsOf(white, wing);
    // `cross` is a view into this state's own vector, so the route must not be used after the next
    // startFrom() or after the state is gone.
    return CastlingRoute{*king, this->*fields.kingTo, *rook, this->*fields.rookTo, this->*fields.cross};
}

} // namespace kestrava
