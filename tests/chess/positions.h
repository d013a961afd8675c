// Positions and square names for the chess tests.
#pragma once

#include "chess/board.h"
#include "chess/game_script.h"

#include <cctype>
#include <random>

namespace kestrava {

inline Square at(std::string_view name) {
    return cgBoard().findSquare(name).value();
}

// Rows from rank 8 down, as the first field of a FEN record has them: "4k3/8/8/8/8/8/8/R3K3".
inline BoardPtr boardOf(std::string_view rows, bool castlingAllowed = true) {
    std::vector<PieceCode> squares;
    for (char letter : rows) {
        const char capital = std::toupper(letter);
        if (std::isdigit(letter)) squares.resize(squares.size() + letter - '0');
        if (std::isalpha(letter))
            squares.push_back(
                chess::codeOf(capital == 'P' ? chess::pawn : chess::typeOfLetter(capital), letter == capital));
    }
    return std::make_shared<cgBoard>(squares, 8, 8, castlingAllowed);
}

inline MoveList choicesOn(cgBoard& board) {
    return board.findStrictLegalMoves(board.WhiteTurnToMove());
}

inline BoardPtr randomGame(unsigned seed, std::size_t mostPlies) {
    std::mt19937 random(seed);
    auto board = std::make_shared<cgBoard>();
    while (board->moves.size() < mostPlies) {
        const MoveList choices = choicesOn(*board);
        if (choices.empty()) break;
        const MovePtr& move = choices[random() % choices.size()];
        if (move->promotioned) move->promotionedType = chess::rook + random() % 4;
        board->move(move);
    }
    return board;
}

// En passant, a promotion to a knight that captures a rook, and castling on both wings.
inline const std::string eventfulGame =
    "e2e4 d7d5 e4e5 f7f5 e5f6 b8c6 f6g7 c8e6 g7h8n d8d7 g1f3 e8c8 f1b5 a7a6 e1g1 a6b5";

} // namespace kestrava
