// Any bytes read as a game give a game that the rules accept from the start, and the text written for it reads back
// into the same moves.

#include "chess/board.h"
#include "chess/notation.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

using namespace kestrava;

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

// The moves must be legal one after the other on a fresh board.
void checkLegal(const MoveList& moves) {
    cgBoard board;
    for (const MovePtr& move : moves) {
        check(board.findMove(move->from, move->to) != nullptr);
        check(board.verifyLegality(move));
        board.move(move);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cgNotation read;
    read.Read(std::string_view(reinterpret_cast<const char*>(data), size));
    checkLegal(read.moves);

    auto board = std::make_shared<cgBoard>();
    for (const MovePtr& move : read.moves) board->move(move->duplicate());
    const std::string written = cgNotation(board).writeFullNotation(cgNotation::NotationType::Algebraic);
    cgNotation again;
    again.Read(written);
    check(again.moves.size() == read.moves.size());
    cgBoard replayed;
    for (std::size_t i = 0; i < read.moves.size(); ++i) {
        check(again.moves[i]->from == read.moves[i]->from && again.moves[i]->to == read.moves[i]->to);
        replayed.move(again.moves[i]);
    }
    check(replayed.squares == board->squares);
    return 0;
}
