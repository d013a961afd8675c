/*
 * Writes a list of moves as algebraic or coordinate text, on request with PGN tags and a result
 * around it. Algebraic names depend on the position, so the list is replayed on a copy of the
 * board, and `playAndName` reads one part of a name before making the move and the rest after.
 * Coordinate text needs only the squares' names.
 */
#include "chess/notation.h"

#include "chess/board.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace kestrava {
namespace {

using namespace chess;

constexpr std::size_t lastMoveNumberOnOwnLine = 99;
constexpr const char* result = "1/2-1/2";

std::string localDateAndTime() {
    const std::time_t now = std::time(nullptr);
    std::ostringstream text;
    text << std::put_time(std::localtime(&now), "%x %X");
    return text.str();
}

std::string tagHeader() {
    const std::pair<std::string, std::string> tags[] = {{"Event", "Kestrava"},        {"Site", "Undefined site"},
                                                        {"Date", localDateAndTime()}, {"White", "Chessplayer1"},
                                                        {"Black", "Chessplayer2"},    {"Result", result}};
    std::string text;
    for (const auto& [name, value] : tags) text.append(" [").append(name).append(" \"").append(value).append("\"]\n");
    return text;
}

// `AddMove` does not check the squares it is given, so both writers pass over moves that lie
// outside the board.
bool isOnBoard(const cgBoard& board, const cgSimpleMove& move) {
    return move.from < board.squares.size() && move.to < board.squares.size();
}

// As much of the starting square as tells the move from those of the same type of piece to the same square.
std::string distinction(cgBoard& board, const cgSimpleMove& move) {
    bool hasRival = false, sharesFile = false, sharesRank = false;
    // The board must stand before the move, with the mover's side to play. Legality is tested
    // last, only for a like piece with the same target; a rival that may not move needs no telling
    // apart.
    for (const MovePtr& rival : board.findLegalMoves(board.WhiteTurnToMove())) {
        if (rival->to != move.to || rival->from == move.from) continue;
        if (board.squares[rival->from] != board.squares[move.from] || !board.verifyLegality(rival)) continue;
        hasRival = true;
        sharesFile |= rival->from % board.boardWidth == move.from % board.boardWidth;
        sharesRank |= rival->from / board.boardWidth == move.from / board.boardWidth;
    }
    if (!hasRival) return {};
    const std::string& name = board.SquareNames[move.from];
    // Knights on b1 and f1 going to d2 give "b"; rooks on a1 and a5 going to a3 share the file and
    // give "1". The whole name is used when both file and rank are shared.
    if (!sharesFile) return name.substr(0, 1);
    return sharesRank ? name : name.substr(1);
}

// Makes the move on the board and names it. What it captures and promotes to is taken from the board's own move.
std::string playAndName(cgBoard& board, const cgSimpleMove& recorded) {
    // Type and distinction are read first, since the piece has left its square once the move is
    // replayed.
    const PieceCode type = typeOf(board.squares[recorded.from]);
    std::string text = type == pawn ? "" : letterOf(type) + distinction(board, recorded);
    board.replay(recorded);
    const CompactMove made = board.moves.back()->compact();
    // The king's letter gathered so far is dropped here. A rook that starts left of the king means
    // the queen's side.
    if (made.kind == CompactMove::Kind::Castling) return made.secondFrom < made.from ? "O-O-O" : "O-O";
    if (made.captured != empty) {
        if (type == pawn) text += board.SquareNames[made.from].front();
        text += 'x';
    }
    text += board.SquareNames[made.to];
    if (made.promotion != pawn) text += {'=', letterOf(made.promotion)};
    return text;
}

std::string algebraicText(const cgNotation& notation, bool breakLines) {
    const BoardPtr board = notation.board->duplicate();
    board->revertToStart();
    std::string text;
    for (const MovePtr& move : notation.moves) {
        if (!isOnBoard(*board, *move)) continue;
        if (board->moves.size() % 2 == 0) {
            const std::size_t number = board->moves.size() / 2 + 1;
            // The break goes in before the last space, so the new line begins with that space.
            // Moves 2 to 99 each start a line; from 100 on they stay on the line of 99.
            if (breakLines && number > 1 && number <= lastMoveNumberOnOwnLine) text.insert(text.size() - 1, "\n");
            text += std::to_string(number) + ". ";
        }
        text += playAndName(*board, *move) + " ";
    }
    return text;
}

std::string coordinateText(const cgNotation& notation) {
    const auto& names = notation.board->SquareNames;
    std::string text;
    for (const MovePtr& move : notation.moves)
        if (isOnBoard(*notation.board, *move)) text += names[move->from] + "-" + names[move->to] + " ";
    return text;
}

} // namespace

cgNotation::cgNotation() : cgNotation(std::make_shared<cgBoard>()) {}

// The list must be read before the pointer is moved away, so `moves` has to be declared before
// `board`.
cgNotation::cgNotation(std::shared_ptr<const cgBoard> fromBoard)
    : moves(fromBoard->moves), board(std::move(fromBoard)) {}

void cgNotation::AddMove(MovePtr move) {
    moves.push_back(std::move(move));
}

void cgNotation::AddMove(std::string_view text, NotationType type) {
    if (type != NotationType::Coordinate || text == "0-0" || text == "0-0-0") return;
    const auto squareAt = [&](std::size_t position) {
        // In "e2-e4" the squares start at 0 and 3. `substr` throws on a start past the end, so for
        // short text the position is clamped and the name comes out empty.
        return board->IndexFromCellName(text.substr(std::min(position, text.size()), 2));
    };
    AddMove(std::make_shared<cgSimpleMove>(squareAt(0), squareAt(3)));
}

std::string cgNotation::writeFullNotation(NotationType type, FormatType format) const {
    const std::string text = type == NotationType::Algebraic ? algebraicText(*this, false) : coordinateText(*this);
    // Other programs discard a PGN game that does not end in its result.
    return format == FormatType::PGN ? tagHeader() + text + result : text;
}

std::string cgNotation::getLogFriendlyNotation() const {
    return algebraicText(*this, true);
}

} // namespace kestrava
