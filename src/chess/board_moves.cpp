#include "chess/board.h"

#include "chess/move_tables.h"
#include "chess/value_modifiers.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace kestrava {

using namespace chess;
using Kind = CompactMove::Kind;
using Values = cgValueModifiers;

namespace {

// A stable counting sort, as this runs at every node of a search. The list's own tail is the second buffer, so
// a list that is used again allocates nothing.
void sortHeaviestFirst(CompactMoves& list) {
    const auto lightness = [](const CompactMove& move) { return INT8_MAX - move.weight; };
    std::array<std::uint16_t, 256> places{};
    std::array<std::uint64_t, 4> weightsInUse{};
    for (const CompactMove& move : list) {
        ++places[lightness(move)];
        weightsInUse[lightness(move) / 64] |= std::uint64_t{1} << lightness(move) % 64;
    }
    std::uint16_t next = 0;
    for (std::size_t word = 0; word < weightsInUse.size(); ++word)
        for (std::uint64_t bits = weightsInUse[word]; bits != 0; bits &= bits - 1)
            next += std::exchange(places[64 * word + std::countr_zero(bits)], next);

    const std::size_t count = list.size();
    list.resize(2 * count);
    const std::span<CompactMove> sorted(list.data(), count), unsorted(list.data() + count, count);
    std::ranges::copy(sorted, unsorted.begin());
    for (const CompactMove& move : unsorted) sorted[places[lightness(move)]++] = move;
    list.resize(count);
}

} // namespace

// What the opponent's moves mean for a side.
struct cgBoard::Threats {
    SquareSet barred; // squares a king could step to that a piece other than a pawn reaches
    int checkCount = 0;
    CompactMove check;
};

const cgMoveSet& cgBoard::_findMoveSetFor(PieceCode code, Square square) const {
    if (code == empty || code < -king || code > king || square >= squares.size())
        throw std::invalid_argument("No moves are listed for that piece and square");
    return _allHypotheticalMoves->of(code, square);
}

// The one move generator: walks a piece's table against the position and visits what is not blocked.
template <typename Visit>
void cgBoard::_removeIllegalMoves(const cgMoveSet& set, Visit&& visit) const {
    const PieceCode* const board = squares.data();
    const Square from = set.from;
    const PieceCode mover = board[from];
    const std::span<const cgMoveSet::Target> targets = set.targets;

    for (std::size_t entry = 0; entry < targets.size();) {
        const cgMoveSet::Target target = targets[entry];
        const Square to = target.square;
        const PieceCode met = board[to];
        if (met != empty) {
            if (target.mayCapture && met * mover < 0)
                visit(CompactMove{
                    from, to, typeOf(met) == king ? Values::AlphaBeta_Weight_Check : Values::AlphaBeta_Weight_Capture});
            entry = target.nextWhenBlocked;
            continue;
        }
        if (target.mayWalk)
            visit(CompactMove{from, to, target.gain});
        else if (to == _enPassantSquare && board[_enPassantCapturesOn] == -mover)
            visit(CompactMove{from, to, Values::AlphaBeta_Weight_Capture, Kind::EnPassant, _enPassantCapturesOn});
        ++entry;
    }
}

// Visits a side's moves in square order, leaving out the pieces that could not reach any aim even on an empty board.
template <typename Visit>
void cgBoard::forEachMove(bool white, const SquareSet& aims, Visit&& visit) const {
    // The pieces are gathered first, without a branch that the processor would guess wrong.
    std::array<Square, mostSquares> occupied;
    std::size_t count = 0;
    const int sign = white ? 1 : -1;
    for (Square square = 0; PieceCode code : squares) {
        occupied[count] = square++;
        count += code * sign > 0;
    }
    for (Square square : std::span(occupied).first(count)) {
        const cgMoveSet& set = _allHypotheticalMoves->of(squares[square], square);
        if ((set.reach & aims).any()) _removeIllegalMoves(set, visit);
    }
}

// A set, because a search goes on after a king is captured and a set-up position may have several.
SquareSet cgBoard::kingSquares(bool white) const {
    SquareSet kings;
    const std::string_view codes(reinterpret_cast<const char*>(squares.data()), squares.size());
    const char wanted = codeOf(king, white);
    for (std::size_t at = codes.find(wanted); at != codes.npos; at = codes.find(wanted, at + 1)) kings.set(at);
    return kings;
}

void cgBoard::findEnPassant(const CompactMove& last) {
    _enPassantSquare = _enPassantCapturesOn = illegalCellIndex;
    if (last.kind == Kind::Null || typeOf(squares[last.to]) != pawn) return;
    if (std::abs(last.from - last.to) != _pawnDoubleMoveDistance) return;
    _enPassantSquare = last.from < _halfwaySquare ? last.from + boardWidth : last.from - boardWidth;
    _enPassantCapturesOn = last.to;
}

// When the attacked piece is all that stands between a sliding attacker and its king, it must stay on that line.
void cgBoard::respectPin(const CompactMove& attack, CompactMoves& list) const {
    const PieceCode attacker = squares[attack.from];
    const auto ray = _allHypotheticalMoves->of(attacker, attack.from)._getFullRayFor(attack.to);
    const auto behind = std::find_if(std::ranges::find(ray, attack.to) + 1, ray.end(),
                                     [this](Square square) { return squares[square] != empty; });
    if (behind == ray.end() || squares[*behind] != codeOf(king, attacker < 0)) return;
    std::erase_if(list, [&](const CompactMove& move) {
        return move.from == attack.to && move.to != attack.from && typeOf(squares[move.to]) != king &&
               std::find(ray.begin(), behind, move.to) == behind;
    });
}

// Walks the opponent's moves once, and takes the moves of pinned pieces out of the list on the way.
cgBoard::Threats cgBoard::findThreats(bool toWhite, CompactMoves& list) const {
    SquareSet aims = kingSquares(toWhite);
    for (const CompactMove& move : list)
        if (typeOf(squares[move.from]) == king) aims[move.to] = true;

    Threats threats;
    forEachMove(!toWhite, aims, [&](const CompactMove& attack) {
        const PieceCode attacker = typeOf(squares[attack.from]);
        const PieceCode victim = typeOf(squares[attack.to]);
        if (victim == empty) {
            if (aims[attack.to] && attacker != pawn) threats.barred[attack.to] = true;
        } else if (victim == king) {
            ++threats.checkCount;
            threats.check = attack;
        } else if (slides(attacker)) {
            respectPin(attack, list);
        }
    });
    return threats;
}

bool cgBoard::attacksEmptySquare(Square square, bool byWhite) const {
    bool attacked = false;
    forEachMove(byWhite, SquareSet().set(square),
                [&](const CompactMove& move) { attacked |= move.to == square && typeOf(squares[move.from]) != pawn; });
    // Attacking pawns stand where a pawn of the other colour would capture from this square.
    for (const cgMoveSet::Target& target : _allHypotheticalMoves->of(codeOf(pawn, !byWhite), square).targets)
        attacked |= target.mayCapture && squares[target.square] == codeOf(pawn, byWhite);
    return attacked;
}

bool cgBoard::castlingRights(bool white, Wing wing) const {
    return !(white ? whiteHasCastled : blackHasCastled) && castling.kingAndRookUnmoved(white, wing);
}

void cgBoard::addCastling(bool white, Wing wing, CompactMoves& list) const {
    if (!castlingAllowed || !castlingRights(white, wing)) return;
    const auto route = castling.route(white, wing);
    if (!route || squares[route->rookFrom] != codeOf(rook, white)) return;
    if (route->kingFrom / boardWidth != route->rookFrom / boardWidth) return;
    if (std::ranges::any_of(route->cross, [this](Square square) { return squares[square] != empty; })) return;
    for (Square square : route->cross) {
        const bool kingPasses = std::abs(square - route->kingFrom) <= std::abs(route->kingTo - route->kingFrom);
        if (kingPasses && attacksEmptySquare(square, !white)) return;
    }
    const auto weight = wing == Wing::Left ? Values::AlphaBeta_Weight_LongCastle : Values::AlphaBeta_Weight_ShortCastle;
    list.push_back({route->kingFrom, route->kingTo, weight, Kind::Castling, route->rookFrom, route->rookTo});
}

SquareSet cgBoard::_getBlockAttackSquares(const CompactMove& check) const {
    SquareSet answers;
    answers.set(check.from);
    const PieceCode checker = squares[check.from];
    if (slides(typeOf(checker)))
        for (Square between : _allHypotheticalMoves->of(checker, check.from)._getRayIn(check.to)) answers.set(between);
    return answers;
}

// Keeps the king off barred squares and, in check, the other pieces to the moves that answer it.
void cgBoard::respectThreats(const Threats& threats, CompactMoves& list) const {
    const SquareSet answers = threats.checkCount == 1 ? _getBlockAttackSquares(threats.check) : SquareSet();
    std::erase_if(list, [&](const CompactMove& move) {
        if (typeOf(squares[move.from]) == king) return threats.barred[move.to];
        if (threats.checkCount == 0) return false;
        return !answers[move.to] && !(move.kind == Kind::EnPassant && answers[move.secondFrom]);
    });
}

void cgBoard::listMoves(bool asWhite, const CompactMove& last, CompactMoves& list) {
    findEnPassant(last);
    list.clear();
    // Filled in place: push_back would read back a move just written byte by byte, which stalls the processor.
    forEachMove(asWhite, SquareSet().set(), [&list](const CompactMove& move) { list.emplace_back() = move; });
    const Threats threats = findThreats(asWhite, list);
    if (threats.checkCount > 0 || threats.barred.any()) respectThreats(threats, list);
    if (threats.checkCount == 0)
        for (Wing wing : {Wing::Left, Wing::Right}) addCastling(asWhite, wing, list);
    sortHeaviestFirst(list);
    if (list.empty()) list.push_back(nullMove());
}

MoveList cgBoard::findLegalMoves(bool asWhite) {
    CompactMoves list;
    listMoves(asWhite, moves.empty() ? nullMove() : compact(*moves.back()), list);
    MoveList found(list.size());
    std::ranges::transform(list, found.begin(), expand);
    return found;
}

MoveList cgBoard::findStrictLegalMoves(bool asWhite) {
    MoveList found = findLegalMoves(asWhite);
    std::erase_if(found, [this](const MovePtr& candidate) { return !verifyLegality(candidate); });
    return found;
}

MovePtr cgBoard::findMove(Square from, Square to) {
    for (const MovePtr& candidate : findLegalMoves(_whiteTurnToMove))
        if (candidate->from == from && candidate->to == to && verifyLegality(candidate)) return candidate;
    return nullptr;
}

bool cgBoard::verifyLegality(const MovePtr& candidate) {
    if (!candidate || compact(*candidate).kind == Kind::Null || squares[candidate->from] == empty) return false;
    const bool white = squares[candidate->from] > 0;
    const auto castledBefore = std::pair(whiteHasCastled, blackHasCastled);
    move(candidate);
    const bool safe = !isChecked(white);
    revert();
    std::tie(whiteHasCastled, blackHasCastled) = castledBefore; // in case castling was tried out of turn
    return safe;
}

bool cgBoard::isChecked(bool asWhite) const {
    bool checked = false;
    forEachMove(!asWhite, kingSquares(asWhite),
                [&](const CompactMove& attack) { checked |= typeOf(squares[attack.to]) == king; });
    return checked;
}

} // namespace kestrava
