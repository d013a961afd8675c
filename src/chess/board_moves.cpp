#include "chess/board.h"

#include "chess/move_generator.h"
#include "chess/move_tables.h"
#include "chess/value_modifiers.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <tuple>

namespace kestrava {

using namespace chess;
using Kind = CompactMove::Kind;
using Values = cgValueModifiers;

namespace {

// A stable insertion sort: the lists are short, and std::stable_sort would allocate at every node of a search.
void sortHeaviestFirst(CompactMoves& list) {
    for (auto next = list.begin(); next != list.end(); ++next) {
        const CompactMove move = *next;
        auto place = next;
        for (; place != list.begin() && place[-1].weight < move.weight; --place) *place = place[-1];
        *place = move;
    }
}

} // namespace

// What the opponent's moves mean for a side.
struct cgBoard::Threats {
    std::array<bool, mostSquares> reached{}; // by a move of a piece other than a pawn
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
    const std::span<const std::int8_t> targets = set.moves;
    const Square from = set.from;
    const PieceCode mover = board[from];
    const bool jumps = set.type == knight || set.type == king;
    bool mayCapture = typeOf(set.type) != pawn;
    bool capturesOnly = false;

    for (std::size_t entry = 0; entry < targets.size(); ++entry) {
        if (targets[entry] < 0) {
            if (targets[entry] == cgMoveGenerator::pawnCapturesFollow) mayCapture = capturesOnly = true;
            continue;
        }
        const Square to = targets[entry];
        const PieceCode met = board[to];
        if (met == empty) {
            if (!capturesOnly)
                visit(CompactMove{from, to, set.positionalValues[entry]});
            else if (to == _enPassantSquare && board[_enPassantCapturesOn] == -mover)
                visit(CompactMove{from, to, Values::AlphaBeta_Weight_Capture, Kind::EnPassant, _enPassantCapturesOn});
            continue;
        }
        if (mayCapture && (met > 0) != (mover > 0)) {
            const auto weight = typeOf(met) == king ? Values::AlphaBeta_Weight_Check : Values::AlphaBeta_Weight_Capture;
            visit(CompactMove{from, to, weight});
        }
        if (jumps || capturesOnly) continue;
        while (entry + 1 < targets.size() && targets[entry + 1] >= 0) ++entry; // the rest of the ray is blocked
    }
}

template <typename Visit>
void cgBoard::forEachMove(bool white, Visit&& visit) const {
    const std::span<const PieceCode> board = squares;
    for (std::size_t square = 0; square < board.size(); ++square)
        if (white ? board[square] > 0 : board[square] < 0)
            _removeIllegalMoves(_allHypotheticalMoves->of(board[square], square), visit);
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
    Threats threats;
    forEachMove(!toWhite, [&](const CompactMove& attack) {
        const PieceCode attacker = typeOf(squares[attack.from]);
        const PieceCode victim = typeOf(squares[attack.to]);
        if (attacker != pawn) threats.reached[attack.to] = true;
        if (victim == king) {
            ++threats.checkCount;
            threats.check = attack;
        } else if (victim != empty && slides(attacker)) {
            respectPin(attack, list);
        }
    });
    return threats;
}

bool cgBoard::pawnAttacks(Square square, bool byWhite) const {
    // The attackers stand where a pawn of the other colour would capture from this square.
    const auto& targets = _allHypotheticalMoves->of(codeOf(pawn, !byWhite), square).moves;
    return std::any_of(std::ranges::find(targets, cgMoveGenerator::pawnCapturesFollow) + 1, targets.end(),
                       [&](Square from) { return squares[from] == codeOf(pawn, byWhite); });
}

bool cgBoard::castlingRights(bool white, Wing wing) const {
    return !(white ? whiteHasCastled : blackHasCastled) && castling.kingAndRookUnmoved(white, wing);
}

void cgBoard::addCastling(bool white, Wing wing, const Threats& threats, CompactMoves& list) const {
    if (!castlingAllowed || threats.checkCount > 0 || !castlingRights(white, wing)) return;
    const auto route = castling.route(white, wing);
    if (!route || squares[route->rookFrom] != codeOf(rook, white)) return;
    if (route->kingFrom / boardWidth != route->rookFrom / boardWidth) return;
    for (Square square : route->cross) {
        if (squares[square] != empty) return;
        const bool kingPasses = std::abs(square - route->kingFrom) <= std::abs(route->kingTo - route->kingFrom);
        if (kingPasses && (threats.reached[square] || pawnAttacks(square, !white))) return;
    }
    const auto weight = wing == Wing::Left ? Values::AlphaBeta_Weight_LongCastle : Values::AlphaBeta_Weight_ShortCastle;
    list.push_back({route->kingFrom, route->kingTo, weight, Kind::Castling, route->rookFrom, route->rookTo});
}

cgBoard::SquareSet cgBoard::_getBlockAttackSquares(const CompactMove& check) const {
    SquareSet answers;
    answers.set(check.from);
    const PieceCode checker = squares[check.from];
    if (slides(typeOf(checker)))
        for (Square between : _allHypotheticalMoves->of(checker, check.from)._getRayIn(check.to)) answers.set(between);
    return answers;
}

void cgBoard::listMoves(bool asWhite, const CompactMove& last, CompactMoves& list) {
    findEnPassant(last);
    list.clear();
    forEachMove(asWhite, [&list](const CompactMove& move) { list.push_back(move); });
    const Threats threats = findThreats(asWhite, list);
    addCastling(asWhite, Wing::Left, threats, list);
    addCastling(asWhite, Wing::Right, threats, list);

    const SquareSet answers = threats.checkCount == 1 ? _getBlockAttackSquares(threats.check) : SquareSet();
    std::erase_if(list, [&](const CompactMove& move) {
        if (typeOf(squares[move.from]) == king) return threats.reached[move.to];
        if (threats.checkCount == 0) return false;
        return !answers[move.to] && !(move.kind == Kind::EnPassant && answers[move.secondFrom]);
    });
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
    forEachMove(!asWhite, [&](const CompactMove& attack) { checked |= typeOf(squares[attack.to]) == king; });
    return checked;
}

} // namespace kestrava
