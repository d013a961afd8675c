/*
 * Checks move generation from the raw target tables up to whole trees of legal moves. The table
 * test fixes the order of targets, the next one the order of the sorted list, and the leaf counts
 * compare complete trees with known totals. The remaining tests play short scripts to positions
 * where castling, en passant, check or stalemate is easy to get wrong, and ask for one move or for
 * the whole list.
 */
#include "positions.h"

#include "chess/move_tables.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

TEST(MoveTables, ListTargetsInTheOrderThatBreaksTies) {
    const struct {
        PieceCode code;
        const char* square;
        // Negative entries are marks, not squares. For the sliding pieces -1 closes each
        // direction, even an empty one, so a rook on a8 starts with two of them. For pawns -2
        // comes before the diagonal captures, and a pawn that may still step twice has -1 after
        // its steps.
        std::vector<std::int8_t> targets;
    } cases[] = {
        {1, "e2", {44, 36, -1, -2, 43, 45}},
        {1, "e3", {36, -2, 35, 37}},
        {1, "a2", {40, 32, -1, -2, 41}},
        {-1, "e7", {20, 28, -1, -2, 19, 21}},
        {-2, "a8", {-1, -1, 8, 16, 24, 32, 40, 48, 56, -1, 1, 2, 3, 4, 5, 6, 7, -1}},
        {3, "b1", {40, 42, 51}},
        {4, "h1", {54, 45, 36, 27, 18, 9, 0, -1, -1, -1, -1}},
        {6, "h8", {6, 14, 15}},
    };
    for (const auto& [code, square, targets] : cases)
        EXPECT_EQ(cgBoard()._findMoveSetFor(code, at(square)).moves, targets) << square;
}

TEST(LegalMoves, ComeHeaviestFirst) {
    cgBoard board;
    // The order is part of the contract, since a stable order of moves decides between equal
    // scores in a search.
    EXPECT_EQ(squaresOf(board, choicesOn(board)), "b1c3 g1f3 e2e4 c2c3 c2c4 d2d3 d2d4 e2e3 f2f3 f2f4 b1a3 g1h3 g2g4 "
                                                  "a2a3 b2b3 g2g3 h2h3 b2b4 a2a4 h2h4");
}

// Published counts. A board takes its position as the start of a game, so a king that may not castle is marked
// as having moved.
TEST(LegalMoves, MatchTheKnownLeafCounts) {
    const struct {
        const char* rows;
        bool whiteMayCastle, blackMayCastle;
        std::vector<std::uint64_t> leaves;
    } cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", true, true, {20, 400, 8902, 197281, 4865609}},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R", true, true, {48, 2039, 97862, 4085603}},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8", false, false, {14, 191, 2812, 43238, 674624}},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1", false, true, {6, 264, 9467, 422333}},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R", true, false, {44, 1486, 62379}},
        {"r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1", false, false, {46, 2079, 89890}},
    };
    for (const auto& [rows, whiteMayCastle, blackMayCastle, leaves] : cases) {
        const BoardPtr board = boardOf(rows, whiteMayCastle || blackMayCastle);
        CastlingState castling = board->castlingState();
        // The flag names the side whose king is marked, true for White. If only Black may castle,
        // blackMayCastle is true and White's king is marked; if only White may, it is false and
        // Black's is.
        if (whiteMayCastle != blackMayCastle) castling.countKing(blackMayCastle, 1);
        // The illegal index stands for no square, so neither position begins with a capture en
        // passant on offer.
        board->setDuplicateValues(board->illegalCellIndex, board->illegalCellIndex, true, castling, chess::queen);
        for (std::size_t depth = 1; depth <= leaves.size(); ++depth)
            EXPECT_EQ(perft(*board, depth), leaves[depth - 1]) << rows << " at depth " << depth;
    }
}

TEST(LegalMoves, FollowChessInTheAwkwardCases) {
    const struct {
        const char* what;
        const char* game;
        const char *from, *to;
        bool legal;
    } cases[] = {
        {"long castling with b1 attacked", "d2d4 d7d5 c2c4 c8f5 b1c3 e7e6 c1f4 g8f6 d1a4 c7c6", "e1", "c1", true},
        {"castling across a pawn's attack", "e2e4 d7d5 g1f3 d5e4 f1c4 e4e3 a2a3 e3e2", "e1", "g1", false},
        {"en passant on a checking pawn", "e2e4 a7a6 e4e5 a6a5 e1e2 a5a4 e2e3 h7h6 e3e4 d7d5", "e5", "d6", true},
        {"en passant a move late", "e2e4 a7a6 e4e5 d7d5 a2a3 a6a5", "e5", "d6", false},
        {"a king step into a pawn's attack that uncovers check",
         "e2e3 e7e5 e1e2 e8e7 a2a3 e7f6 a3a4 f6g5 a4a5 e5e4 b2b3 g5h5", "e2", "d3", false},
    };
    for (const auto& [what, game, from, to, legal] : cases)
        EXPECT_EQ(boardAfter(game)->findMove(at(from), at(to)) != nullptr, legal) << what;
}

TEST(LegalMoves, ACapturedRooksRightIsNotInheritedButComesBackWithIt) {
    const BoardPtr board = boardOf("4k3/1b6/8/8/8/8/8/R3K2R");
    // The bishop takes the rook on h1, then the rook from a1 travels round and recaptures there.
    // King and rook stand as at the start, but this is a different rook, so castling stays barred
    // until the capture is taken back.
    playScript(*board, "a1a3 b7h1 a3h3 e8d8 h3h1 d8e8");
    EXPECT_FALSE(board->findMove(at("e1"), at("g1")));
    EXPECT_TRUE(board->revertToStart().findMove(at("e1"), at("g1")));
}

TEST(LegalMoves, TheRightToCastleDoesNotReturnAfter256KingMoves) {
    const BoardPtr board = boardOf("4k3/8/8/8/8/8/8/R3K2R");
    // Each round moves White's king twice, so 128 rounds make 256 moves, the number at which an
    // 8-bit counter would be back at zero.
    for (int round = 0; round < 128; ++round) playScript(*board, "e1e2 e8e7 e2e1 e7e8");
    EXPECT_FALSE(board->shortCastlingRights(true));
}

TEST(LegalMoves, APawnDoesNotTakeItsOwnSideEnPassant) {
    const BoardPtr board = boardAfter("e2e4");
    // Asks for White's moves although Black is to play. The pawns on d2 and f2 stand diagonally
    // next to e3, the square that e2e4 has just passed over.
    for (const MovePtr& move : board->findLegalMoves(true)) EXPECT_FALSE(dynamic_cast<cgEnPassantMove*>(move.get()));
}

TEST(LegalMoves, CheckTellsMateFromStalemate) {
    const BoardPtr mate = boardAfter("f2f3 e7e5 g2g4 d8h4");
    EXPECT_TRUE(choicesOn(*mate).empty());
    // The argument is the side whose king is tested, true for White.
    EXPECT_TRUE(mate->isChecked(true));
    EXPECT_FALSE(mate->isChecked(false));

    const BoardPtr stalemate = boardOf("7k/8/8/8/8/8/2q5/K7");
    EXPECT_TRUE(choicesOn(*stalemate).empty());
    EXPECT_FALSE(stalemate->isChecked(true));
    // A stalemate is not reported as an empty list here: it holds one entry whose target is the
    // illegal index. Code that reads this list directly has to look for that entry, while
    // choicesOn gives an empty result.
    const MoveList loose = stalemate->findLegalMoves(true);
    ASSERT_EQ(loose.size(), 1u);
    EXPECT_EQ(loose[0]->to, stalemate->illegalCellIndex);
}

} // namespace
} // namespace kestrava
