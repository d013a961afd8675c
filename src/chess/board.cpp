/*
 * Keeps a position and its history in step while moves are made, taken back and redone. Move
 * objects pass through compact into plain values; play and takeBack apply these to the squares,
 * the turn, the castled flags and the castling counters, and move, revert and revertToNext keep
 * the history around them. takeBack relies on what play wrote into the move, so moves must be
 * undone newest first and with those values intact.
 */
#include "chess/board.h"

#include "chess/move_tables.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kestrava {

using namespace chess;
using Kind = CompactMove::Kind;

// clang-format off
const std::vector<PieceCode> cgBoard::defaultStartPosition{
    -2, -3, -4, -5, -6, -4, -3, -2,
    -1, -1, -1, -1, -1, -1, -1, -1,
     0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,
     1,  1,  1,  1,  1,  1,  1,  1,
     2,  3,  4,  5,  6,  4,  3,  2,
};
// clang-format on

cgBoard::cgBoard(std::optional<std::vector<PieceCode>> positions, std::uint8_t boardWidth, std::uint8_t boardHeight,
                 bool castlingAllowed)
    : squares(std::move(positions).value_or(defaultStartPosition)), castlingAllowed(castlingAllowed) {
    // These are the parameters, which hide the members of the same name; the members are set
    // inside the call.
    _generateAllPossibleMoves(boardWidth, boardHeight);
}

void cgBoard::generateHypotheticalMoves() {
    _generateAllPossibleMoves(boardWidth, boardHeight);
}

void cgBoard::_generateAllPossibleMoves(std::uint8_t width, std::uint8_t height) {
    // With 26 files the letters run from a to z. All the checks come before the first assignment,
    // so a throw leaves the board's size and rules as they were.
    if (width < 3 || width > 26 || height < 2 || width * height > mostSquares)
        throw std::invalid_argument("A board has 3 to 26 files, at least 2 rows and at most 128 squares");
    if (std::ssize(squares) != static_cast<std::ptrdiff_t>(width * height))
        throw std::invalid_argument("The position does not fit the board");
    if (std::ranges::any_of(squares, [](PieceCode code) { return code < -king || code > king; }))
        throw std::invalid_argument("The position holds a code that is no piece");

    boardWidth = width;
    boardHeight = height;
    _createRules();
    _allHypotheticalMoves = MoveTables::forSize(width, height);
    // Must come before deriveCastledFlags, which asks the castling state which sides had a rook.
    castling.startFrom(squares);
    deriveCastledFlags();
}

void cgBoard::_createRules() {
    // On an 8 by 8 board white promotes below 8 and black above 55, a double step is 16, the
    // halfway square is 32 and the illegal index is 65. Rows are stored from the top, so index 0
    // is a8 and 63 is h1.
    _whitePromotionBelow = boardWidth;
    _blackPromotionAbove = boardWidth * (boardHeight - 1) - 1;
    _pawnDoubleMoveDistance = 2 * boardWidth;
    _halfwaySquare = boardWidth * (boardHeight / 2);
    illegalCellIndex = boardWidth * boardHeight + 1;
    _enPassantSquare = _enPassantCapturesOn = illegalCellIndex;
    SquareNames.clear();
    for (int rank = boardHeight; rank >= 1; --rank)
        for (int file = 0; file < boardWidth; ++file)
            SquareNames.push_back(static_cast<char>('a' + file) + std::to_string(rank));
}

void cgBoard::deriveCastledFlags() {
    for (bool white : {true, false}) hasCastled(white) = !castling.hadRook(white);
}

BoardPtr cgBoard::duplicate() const {
    // The constructor treats the present squares as a starting position, so its castling state,
    // turn and en passant squares are replaced below. The two counts start again at 0.
    auto copy = std::make_shared<cgBoard>(squares, boardWidth, boardHeight, castlingAllowed);
    for (const MovePtr& made : moves) copy->moves.push_back(made->duplicate());
    copy->setDuplicateValues(_enPassantSquare, _enPassantCapturesOn, _whiteTurnToMove, castling, curPromotion);
    return copy;
}

void cgBoard::setDuplicateValues(Square enPassantSquare, Square enPassantCapturesOn, bool whiteTurnToMove,
                                 const CastlingState& castlingState, PieceCode promotion) {
    _enPassantSquare = enPassantSquare;
    _enPassantCapturesOn = enPassantCapturesOn;
    _whiteTurnToMove = whiteTurnToMove;
    castling = castlingState;
    curPromotion = promotion;
}

CompactMove cgBoard::nullMove() const {
    return {.from = illegalCellIndex, .to = illegalCellIndex, .kind = Kind::Null};
}

// Moves also arrive from the network, so none of their squares is trusted.
CompactMove cgBoard::compact(const cgSimpleMove& move) const {
    const CompactMove plain = move.compact();
    // All four squares are tested, so a move that needs no second pair must still hold indexes on
    // the board there. revert comes through here too, so a move that was made as a null move is
    // also taken back as one.
    const bool onBoard = std::max({plain.from, plain.to, plain.secondFrom, plain.secondTo}) < squares.size();
    return onBoard ? plain : nullMove();
}

bool cgBoard::promotesOn(PieceCode code, Square square) const {
    return (code == pawn && square < _whitePromotionBelow) || (code == -pawn && square > _blackPromotionAbove);
}

bool cgBoard::promotes(const cgSimpleMove& move) const {
    return compact(move).kind != Kind::Null && promotesOn(squares[move.from], move.to);
}

// The change is 1 from play and -1 from takeBack, which brings the counters back exactly. A
// captured rook is counted under the square it was taken on.
void cgBoard::countForCastling(const CompactMove& move, PieceCode mover, int change) {
    if (typeOf(mover) == king) castling.countKing(mover > 0, change);
    if (typeOf(mover) == rook) castling.countRook(mover, move.from, change);
    if (typeOf(move.captured) == rook) castling.countRook(move.captured, move.to, change);
}

void cgBoard::play(CompactMove& move) {
    ++moveCount;
    // A null move is counted but does not pass the turn.
    if (move.kind == Kind::Null) return;
    const PieceCode mover = std::exchange(squares[move.from], empty);
    if (move.kind == Kind::Castling) {
        squares[move.secondTo] = std::exchange(squares[move.secondFrom], empty);
        hasCastled(_whiteTurnToMove) = true;
    } else {
        // En passant takes the pawn beside the mover: when e5 takes on d6, squares 28 to 19, the
        // pawn leaves d5, square 27, which is secondFrom.
        move.captured = std::exchange(squares[move.kind == Kind::EnPassant ? move.secondFrom : move.to], empty);
    }
    if (promotesOn(mover, move.to)) {
        // The move's own choice comes first, then curPromotion, then a queen. The result is
        // written into the move, where takeBack needs it.
        if (!isPromotionChoice(move.promotion)) move.promotion = isPromotionChoice(curPromotion) ? curPromotion : queen;
        squares[move.to] = codeOf(move.promotion, mover > 0);
    } else {
        // A pawn here means no promotion, and takeBack tests for it.
        move.promotion = pawn;
        squares[move.to] = mover;
    }
    // Needs the captured piece, so it must follow the exchange above.
    countForCastling(move, mover, 1);
    _whiteTurnToMove = !_whiteTurnToMove;
}

void cgBoard::takeBack(const CompactMove& move) {
    ++revertCount;
    if (move.kind == Kind::Null) return;
    // Flipped first, so that hasCastled below means the side that castled; play flips it last for
    // the same reason.
    _whiteTurnToMove = !_whiteTurnToMove;
    const PieceCode arrived = std::exchange(squares[move.to], empty);
    // A promoted piece goes back as a pawn of its colour: a black queen, -5, returns as -1.
    const PieceCode mover = move.promotion == pawn ? arrived : codeOf(pawn, arrived > 0);
    if (move.kind == Kind::Castling) {
        squares[move.secondFrom] = std::exchange(squares[move.secondTo], empty);
        hasCastled(_whiteTurnToMove) = false;
    } else {
        // Comes after the destination was emptied, or the captured piece would be wiped out again.
        squares[move.kind == Kind::EnPassant ? move.secondFrom : move.to] = move.captured;
    }
    squares[move.from] = mover;
    countForCastling(move, mover, -1);
}

void cgBoard::move(MovePtr move) {
    CompactMove plain = compact(*move);
    play(plain);
    move->capturedType = plain.captured;
    move->promotionedType = plain.promotion;
    move->promotioned = plain.promotion != pawn;
    // The piece that arrived tells who moved: a negative code is black, so white's king is tested.
    // The null move is ruled out first, as its square is off the board.
    move->gaveCheck = plain.kind != Kind::Null && isChecked(squares[plain.to] < 0);
    moves.push_back(std::move(move));
}

void cgBoard::revert() {
    if (moves.empty()) return;
    // Rebuilt from the move object, which must still hold the capture and the promotion that were
    // written when it was made.
    takeBack(compact(*moves.back()));
    moves.pop_back();
}

void cgBoard::revertToNext(const MoveList& saved) {
    if (moves.size() >= saved.size()) return;
    // The history so far must be the beginning of the saved game: after three moves, saved[3] is
    // next. What play writes into the plain copy is dropped, so a later revert reads what the
    // saved move already holds.
    moves.push_back(saved[moves.size()]);
    CompactMove plain = compact(*moves.back());
    play(plain);
    // A redo is counted with the take-backs.
    --moveCount;
    ++revertCount;
}

cgBoard& cgBoard::revertToStart() {
    while (!moves.empty()) revert();
    // A duplicate made after a side lost its rooks has that side marked as castled.
    deriveCastledFlags();
    return *this;
}

int cgBoard::GetLastMoveFigureIndex() const {
    // With no history the index is -1, which becomes a huge unsigned number, and at() throws.
    return GetMoveFigureIndex(static_cast<int>(moves.size()) - 1);
}

int cgBoard::GetMoveFigureIndex(int historyIndex) const {
    // A null move in the history throws as well, since its destination lies beyond the squares.
    return squares.at(moves.at(historyIndex)->to);
}

} // namespace kestrava
