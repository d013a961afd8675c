// Answers one line for each line read, so that the rules can be compared with other programs. MOVES is a game from the
// start, like "e2e4 e7e5 a7a8n"; when one of them is not legal the answer is "illegal" and that move.
//   moves MOVES      the strictly legal moves, in order
//   perft D MOVES    the number of leaves at depth D
//   score D MOVES    the engine's list at depth D, best first
//   write MOVES      the algebraic text
//   read FILE        the game in that file, as MOVES

#include "chess/board.h"
#include "chess/engine.h"
#include "chess/game_script.h"
#include "chess/notation.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

using namespace kestrava;

namespace {

std::string restOf(std::istream& input) {
    return {std::istreambuf_iterator<char>(input), {}};
}

int readDepth(std::istream& request) {
    int depth = 0;
    if (!(request >> depth) || depth < 0 || depth > 255) throw std::runtime_error("expected a depth from 0 to 255");
    return depth;
}

std::string score(int depth, const BoardPtr& board) {
    cgEngine engine(depth, depth);
    engine.makeMove(board, board->WhiteTurnToMove(), {});
    return scoresOf(*board, engine.moves);
}

std::string read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path);
    cgNotation notation;
    notation.Read(restOf(file));
    return scriptOf(*notation.board, notation.moves);
}

std::string answer(const std::string& line) {
    std::istringstream request(line);
    std::string verb;
    request >> verb >> std::ws;
    if (verb == "read") return read(restOf(request));
    if (verb == "write")
        return cgNotation(boardAfter(restOf(request))).writeFullNotation(cgNotation::NotationType::Algebraic);
    if (verb == "moves") {
        const BoardPtr board = boardAfter(restOf(request));
        return squaresOf(*board, board->findStrictLegalMoves(board->WhiteTurnToMove()));
    }
    if (verb != "perft" && verb != "score") throw std::runtime_error("expected moves, perft, score, write or read");
    const int depth = readDepth(request);
    const BoardPtr board = boardAfter(restOf(request));
    return verb == "perft" ? std::to_string(perft(*board, depth)) : score(depth, board);
}

} // namespace

int main() {
    for (std::string line; std::getline(std::cin, line); std::cout << std::endl) {
        try {
            std::cout << answer(line);
        } catch (const IllegalMove& move) {
            std::cout << "illegal " << move.what();
        } catch (const std::exception& error) {
            std::cout << "error: " << error.what();
        }
    }
}
