/*
 * Turns squares, moves and positions into text, and replays a recorded game onto the board.
 * Replaying looks up a recorded move among the board's own legal moves for the side to move, so
 * the moves must come in game order. The text functions read the position as it stands, so
 * moveToString() has to be called before its move is played.
 */
#include "chess/board.h"

#include "chess/notation.h"

#include <algorithm>

namespace kestrava {

using std::to_string;

void cgBoard::LoadGame(const cgNotation& notation) {
    for (const MovePtr& recorded : notation.moves) replay(*recorded);
}

void cgBoard::replay(const cgSimpleMove& recorded) {
    // The board's own version knows whether the move castles or captures en passant, which two
    // squares do not tell. A move that is not found among the legal ones is still played, as a
    // copy of the record.
    const MovePtr own = findMove(recorded.from, recorded.to);
    // The move generator leaves the promotion open, so the recorded choice is carried over.
    if (own) own->promotionedType = recorded.promotionedType;
    move(own ? own : recorded.duplicate());
}

std::optional<Square> cgBoard::findSquare(std::string_view name) const {
    const auto found = std::ranges::find(SquareNames, name);
    if (found == SquareNames.end()) return std::nullopt;
    return found - SquareNames.begin();
}

std::string cgBoard::GetLetter(Square square, int width) {
    return {static_cast<char>('A' + square % width)};
}

// Rows are counted from the top: on an 8 by 8 board square 52 lies in row 6 and column 4, so its
// number is 8 - 6 = 2 and its name E2.
int cgBoard::GetNumber(Square square, int height) const {
    return height - square / boardWidth;
}

std::string cgBoard::GetMoveName(const cgSimpleMove& move) const {
    const auto name = [this](Square at) { return GetLetter(at, boardWidth) + to_string(GetNumber(at, boardHeight)); };
    return name(move.from) + ":" + name(move.to);
}

std::string cgBoard::moveToString(const cgSimpleMove& move) const {
    const CompactMove plain = compact(move);
    if (plain.kind == CompactMove::Kind::Null) return "invalid move";
    const auto code = [this](Square square) { return "(" + to_string(squares[square]) + ")"; };
    const auto withCode = [&](Square square) { return to_string(square) + code(square); };
    if (plain.kind == CompactMove::Kind::Castling)
        return "(castling) " + withCode(plain.from) + " -> " + to_string(plain.to) + " " + code(plain.to) + "  " +
               withCode(plain.secondFrom) + " -> " + withCode(plain.secondTo);
    return code(plain.from) + " " + to_string(plain.from) + "->" +
           (squares[plain.to] == chess::empty ? to_string(plain.to) : withCode(plain.to));
}

std::string cgBoard::rightsToString() const {
    std::string text = to_string(_enPassantSquare);
    for (bool white : {true, false})
        for (Wing wing : {Wing::Right, Wing::Left}) text += castlingRights(white, wing) ? "True" : "False";
    return text;
}

std::string cgBoard::boardToString() const {
    std::string text;
    for (PieceCode code : squares) text += to_string(code);
    return text + rightsToString();
}

std::string cgBoard::boardToNeatString() const {
    std::string text = "\n";
    for (std::size_t square = 0; square < squares.size(); ++square) {
        // The minus sign takes the place of one space, which keeps the columns aligned.
        text += (squares[square] < 0 ? " " : "  ") + to_string(squares[square]) + " ";
        if ((square + 1) % boardWidth == 0) text += '\n';
    }
    return text + rightsToString();
}

} // namespace kestrava
