/*
 * Turns game text into moves by matching each word against the legal moves of a board that it
 * plays forward. Read takes a word from the scanner, describe breaks it into a partial
 * Description, and moveNamed looks for the single move that fits. That move is played before the
 * next word is read, because the side to move and the places of the pieces decide what the next
 * word means.
 */
#include "chess/notation.h"

#include "chess/board.h"
#include "chess/movetext_scanner.h"

namespace kestrava {
namespace {

using namespace chess;

// What a word says about its move; it may leave the starting square open.
struct Description {
    std::optional<Wing> castling;
    PieceCode type = pawn;
    std::optional<char> file, rank;
    Square to = 0;
    PieceCode promotion = pawn;
};

// Takes the word's first character when it lies in the range.
std::optional<char> takeFirst(std::string_view& word, char lowest, char highest) {
    if (word.empty() || word.front() < lowest || word.front() > highest) return std::nullopt;
    const char first = word.front();
    word.remove_prefix(1);
    return first;
}

// Works from the end of a non-empty word: promotion letter, target square, then what is left in
// front. "Nbd2" gives d2, then knight and file b; "exd8=Q" gives queen, d8, file e and a leftover
// "x".
std::optional<Description> describe(std::string_view word, const cgBoard& board) {
    if (word == "O-O" || word == "0-0") return Description{.castling = Wing::Right};
    if (word == "O-O-O" || word == "0-0-0") return Description{.castling = Wing::Left};

    Description description;
    if (isPromotionChoice(typeOfLetter(word.back()))) {
        description.promotion = typeOfLetter(word.back());
        word.remove_suffix(1);
        if (word.ends_with('=')) word.remove_suffix(1);
    }
    if (word.size() < 2) return std::nullopt;
    const auto to = board.findSquare(word.substr(word.size() - 2));
    if (!to) return std::nullopt;
    description.to = *to;
    word.remove_suffix(2);

    // Only a capital names a piece, so the b of "bxc3" is a file and not a bishop.
    if (const auto letter = takeFirst(word, 'A', 'Z')) description.type = *letter == 'P' ? pawn : typeOfLetter(*letter);
    description.file = takeFirst(word, 'a', 'h');
    description.rank = takeFirst(word, '1', '8');
    if (!word.empty() && word != "x" && word != "-") return std::nullopt;
    // A pawn that names no file goes straight ahead.
    if (description.type == pawn && !description.file) {
        if (word == "x") return std::nullopt;
        description.file = board.SquareNames[*to].front();
    }
    return description;
}

bool fits(const Description& description, const cgSimpleMove& move, const cgBoard& board) {
    if (move.from == board.illegalCellIndex) return false;
    // Castling is matched by its wing alone, so "Kg1" never picks it.
    if (move.compact().kind == CompactMove::Kind::Castling)
        return description.castling == (move.to < move.from ? Wing::Left : Wing::Right);
    const std::string& from = board.SquareNames[move.from];
    return !description.castling && move.to == description.to && typeOf(board.squares[move.from]) == description.type &&
           description.file.value_or(from[0]) == from[0] && description.rank.value_or(from[1]) == from[1] &&
           (description.promotion == pawn || board.promotes(move));
}

// The one legal move that the word names, or none.
MovePtr moveNamed(std::string_view word, cgBoard& board) {
    const auto description = describe(word, board);
    if (!description) return nullptr;
    MoveList candidates = board.findLegalMoves(board.WhiteTurnToMove());
    // Legality is settled before the count, so a move that verifyLegality turns down cannot make a
    // word ambiguous. With knights on b1 and f3 both free to reach d2, "Nd2" leaves two moves and
    // names none.
    std::erase_if(candidates, [&](const MovePtr& move) {
        return !fits(*description, *move, board) || !board.verifyLegality(move);
    });
    if (candidates.size() != 1) return nullptr;
    candidates.front()->promotionedType = description->promotion;
    return candidates.front();
}

} // namespace

void cgNotation::Read(std::string_view text) {
    cgBoard following;
    MovetextScanner scanner(text);
    while (const auto word = scanner.nextWord()) {
        const MovePtr move = moveNamed(*word, following);
        if (!move) break;
        following.move(move);
    }
    // The moves before a word that ended the loop are kept. The member `board` is not touched.
    moves = following.moves;
}

} // namespace kestrava
