/*
 * Turns scripts into moves on a board and moves back into text. Reading goes word by word through
 * `moveNamed`, which asks the board for the matching move; the three writers share `join` and
 * differ only in the suffix they give it. `perft` works on the board directly, making and
 * reverting moves as it walks the game tree.
 */
#include "chess/game_script.h"

#include "chess/board.h"

#include <cctype>
#include <sstream>

namespace kestrava {
namespace {

using namespace chess;

MovePtr moveNamed(std::string_view word, cgBoard& board) {
    if (word.size() != 4 && word.size() != 5) return nullptr;
    const auto from = board.findSquare(word.substr(0, 2));
    const auto to = board.findSquare(word.substr(2, 2));
    MovePtr move = from && to ? board.findMove(*from, *to) : nullptr;
    if (!move || word.size() == 4) return move;
    // The choice is written before it is checked. A letter on a move that does not promote, as in
    // "e2e4q", makes the whole word illegal.
    move->promotionedType = typeOfLetter(std::toupper(static_cast<unsigned char>(word.back())));
    return board.promotes(*move) && isPromotionChoice(move->promotionedType) ? move : nullptr;
}

template <typename Suffix>
std::string join(const cgBoard& board, const MoveList& moves, Suffix suffix) {
    std::string text;
    for (const MovePtr& move : moves) {
        if (!text.empty()) text += ' ';
        text += board.SquareNames.at(move->from) + board.SquareNames.at(move->to) + suffix(*move);
    }
    return text;
}

} // namespace

void playScript(cgBoard& board, const std::string& script) {
    std::istringstream words(script);
    for (std::string word; words >> word;) {
        const MovePtr move = moveNamed(word, board);
        // The moves before the bad word have been made by now and stay on the caller's board.
        if (!move) throw IllegalMove(word);
        board.move(move);
    }
}

BoardPtr boardAfter(const std::string& script) {
    auto board = std::make_shared<cgBoard>();
    playScript(*board, script);
    return board;
}

std::string squaresOf(const cgBoard& board, const MoveList& moves) {
    return join(board, moves, [](const cgSimpleMove&) { return ""; });
}

std::string scriptOf(const cgBoard& board, const MoveList& moves) {
    return join(board, moves, [](const cgSimpleMove& move) {
        return move.promotionedType == pawn ? "" : std::string(1, std::tolower(letterOf(move.promotionedType)));
    });
}

std::string scoresOf(const cgBoard& board, const MoveList& moves) {
    return join(board, moves, [](const cgSimpleMove& move) { return "=" + std::to_string(move.val); });
}

std::uint64_t perft(cgBoard& board, int depth) {
    if (depth <= 0) return 1;
    std::uint64_t leaves = 0;
    const auto follow = [&](const MovePtr& move) {
        // The last ply is counted without being made. From the standard start, depth 2 makes 20
        // moves and adds 20 for each, 400 in all.
        if (depth > 1) board.move(move);
        leaves += perft(board, depth - 1);
        if (depth > 1) board.revert();
    };
    for (const MovePtr& move : board.findStrictLegalMoves(board.WhiteTurnToMove())) {
        if (!move->promotioned) {
            follow(move);
            continue;
        }
        // One move object serves all four choices in turn, so a promotion adds 4 at depth 1.
        for (PieceCode choice : {rook, knight, bishop, queen}) {
            move->promotionedType = choice;
            follow(move);
        }
    }
    return leaves;
}

} // namespace kestrava
