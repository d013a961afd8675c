// Games written as "e2e4 e7e5 a7a8n", and the leaf count that proves the rules: for tests, tools and benchmarks.
// Castling is written as the king's move.
#pragma once

#include "chess/chess_fwd.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kestrava {

// Its message is the offending word.
struct IllegalMove : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// Makes the script's moves on the board, or on a new standard one. Throws IllegalMove at the first that is not legal.
void playScript(cgBoard& board, const std::string& script);
BoardPtr boardAfter(const std::string& script);

// The moves' squares alone, as for a list of choices.
std::string squaresOf(const cgBoard& board, const MoveList& moves);
// The moves with their promotion letters, as `playScript` reads them.
std::string scriptOf(const cgBoard& board, const MoveList& moves);
// "e2e4=982 d2d4=975"
std::string scoresOf(const cgBoard& board, const MoveList& moves);

// The number of legal games that go on for that many plies; each choice of promotion is a move of its own.
std::uint64_t perft(cgBoard& board, int depth);

} // namespace kestrava
