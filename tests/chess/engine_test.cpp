/*
 * Checks the position score and the search built on it. A search runs on a board, puts it back as
 * it was and hands a callback the root moves with their scores, best first for the side to move.
 * It can run in one call through makeMove or be cut into steps through makeMoveMono, and both ways
 * have to give the same list. The expected scores are exact, so any change to evaluation, move
 * order or depth rules shows up here.
 */
#include "positions.h"

#include "chess/engine.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace kestrava {
namespace {

// The list that the callback gets, or none when it is not called.
std::optional<std::string> analyse(const BoardPtr& board, int weakDepth, int strongDepth) {
    // Filled through the reference captured by the callback, which has to run before makeMove
    // returns for the result to be seen.
    std::optional<std::string> scores;
    cgEngine(weakDepth, strongDepth).makeMove(board, board->WhiteTurnToMove(), [&](const MoveList& moves) {
        scores = scoresOf(*board, moves);
    });
    return scores;
}

TEST(Evaluation, CountsMaterialPlacesPairsAndCastling) {
    EXPECT_EQ(cgBoard().Evaluate(), -10);
    EXPECT_EQ(boardOf("n3k2n/8/8/8/8/8/B6B/4K3")->Evaluate(), 2 * 150 + 200);
    const BoardPtr rooks = boardOf("r3k3/8/8/8/8/8/8/R3K2R");
    EXPECT_EQ(rooks->Evaluate(), 5000 + 200 + 22);
    playScript(*rooks, "e1g1");
    // Castling raises the total from 5222 to 5277: the 5000 and the 200 stay, while 22 gives way
    // to 7 + 85 - 15 = 77.
    EXPECT_EQ(rooks->Evaluate(), 5000 + 200 + 7 + 85 - 15);
}

// The scores are those of a separate, plain implementation of the same search.
TEST(Engine, ScoresEveryMoveBestFirst) {
    // Scores are from White's side, so the list rises when Black is to move, as in the first game,
    // and falls when White is. Moves with equal scores are not sorted by name, so their order here
    // depends on the order in which moves are generated.
    const struct {
        const char* game;
        int depth;
        const char* scores;
    } cases[] = {
        {"e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 f3g5 d7d5 e4d5", 2,
         "c8g4=-61 f6d5=-56 c6d4=-26 b7b5=932 h7h6=959 c6b4=962 c6e7=962 c6a5=962 c6b8=962 f6g4=974 "
         "f6d7=989 f6h5=989 f6g8=994 f8d6=2954 c8f5=2957 f8c5=2957 f8b4=2959 c8d7=2962 f8e7=2964 "
         "a7a6=2966 g7g6=2966 d8e7=2969 d8d6=2969 d8d7=2969 e5e4=2970 b7b6=2976 a8b8=2979 a7a5=2979 "
         "h7h5=2979 h8g8=2986 f6e4=2999 e8d7=3006 e8e7=3006 c8h3=3289 f8a3=3292 c8e6=3294 d8d5=5572"},
        {"e2e4 d7d5 e4e5 f7f5 e5f6 b8c6 f6g7 c8e6", 3,
         "g7h8=15137 d1h5=6162 g7f8=4317 d1g4=4250 d1e2=3273 b1c3=948 f1d3=940 f1c4=940 f1a6=940 f1b5=938 "
         "c2c3=933 c2c4=933 d2d3=933 d2d4=933 f1e2=933 f2f4=930 b1a3=926 g1h3=926 a2a3=923 b2b3=923 "
         "g2g3=923 h2h3=923 d1f3=918 b2b4=918 a2a4=908 h2h4=908 g1f3=-40 f2f3=-55 g2g4=-55 g1e2=-62 "
         "e1e2=-99"},
        // Fewer than ten moves, so searched at the endgame depth whatever is asked.
        {"e2e4 e7e5 d2d4 f8b4", 1, "c2c3=1002 b1c3=48 c1d2=12 e1e2=-5 b1d2=-613 d1d2=-6613"},
    };
    for (const auto& [game, depth, scores] : cases) {
        const BoardPtr board = boardAfter(game);
        const std::vector<PieceCode> before = board->squares;
        EXPECT_EQ(analyse(board, depth, depth), scores) << game;
        // The search plays its moves on the board it was given, so each of them must have been
        // taken back.
        EXPECT_EQ(board->squares, before);
    }
}

TEST(Engine, HeavyMovesGetTheStrongDepth) {
    const auto scoreOf = [](const std::string& move, int weakDepth, int strongDepth) {
        // The added space gives the last entry an end to search for, like the others.
        const std::string scores = analyse(boardAfter(""), weakDepth, strongDepth).value() + " ";
        const std::size_t start = scores.find(move);
        return scores.substr(start, scores.find(' ', start) - start);
    };
    // With unequal depths, e2e4 scores as if searched at the strong depth and d2d4 as if at the
    // weak one. The last line shows that the two depths do give different scores for d2d4, without
    // which its match would prove nothing.
    EXPECT_EQ(scoreOf("e2e4", 0, 1), scoreOf("e2e4", 1, 1));
    EXPECT_EQ(scoreOf("d2d4", 0, 1), scoreOf("d2d4", 0, 0));
    EXPECT_NE(scoreOf("d2d4", 0, 1), scoreOf("d2d4", 1, 1));
}

TEST(Engine, MatesPlaysAForcedMoveUnscoredAndIsSilentWhenMated) {
    EXPECT_THAT(analyse(boardAfter("f2f3 e7e5 g2g4"), 2, 2).value(), testing::StartsWith("d8h4="));
    // The queen's check leaves g7g6 as the only legal reply, so it is returned with 0 in place of
    // a searched score.
    EXPECT_EQ(analyse(boardAfter("e2e4 f7f5 d1h5"), 4, 4), "g7g6=0");
    EXPECT_EQ(analyse(boardAfter("f2f3 e7e5 g2g4 d8h4"), 4, 4), std::nullopt);
}

TEST(Engine, SteppingScoresOneRootMoveAtATime) {
    const BoardPtr board = boardAfter("e2e4");
    cgEngine engine(2, 2);
    cgEngine::Step step;
    std::optional<std::string> scores;
    std::vector<float> progress;
    // The engine does not run the routine itself but hands it over here; nothing advances until
    // step() is called.
    engine.makeMoveMono([&](cgEngine::Step routine) { step = std::move(routine); }, board, false,
                        [&](const MoveList& moves) { scores = scoresOf(*board, moves); },
                        [&](float share) { progress.push_back(share); });
    // The first step only prepares. The next twenty score one of Black's replies each, one more
    // still returns true without delivering, and the last delivers the list and returns false: 23
    // calls in all.
    ASSERT_TRUE(step());
    EXPECT_TRUE(engine.moves.empty());
    for (int left = 19; left >= 0; --left) {
        ASSERT_TRUE(step());
        EXPECT_EQ(engine.movesLeftToAnalyze, left);
    }
    ASSERT_TRUE(step());
    EXPECT_FALSE(engine.finished || scores);
    EXPECT_FALSE(step());
    EXPECT_TRUE(engine.finished);
    EXPECT_EQ(scores, analyse(board, 2, 2));
    ASSERT_EQ(progress.size(), 20u);
    // One of twenty moves done is 1/20 = 0.05.
    EXPECT_FLOAT_EQ(progress.front(), 0.05f);
    EXPECT_EQ(progress.back(), 1.0f);
}

TEST(Engine, ANewRequestEndsTheOldSteps) {
    cgEngine engine(1, 1);
    std::vector<cgEngine::Step> steps;
    for (const char* game : {"", "e2e4 e7e5"})
        engine.makeMoveMono([&](cgEngine::Step step) { steps.push_back(std::move(step)); }, boardAfter(game), true, {});
    // Both routines belong to one engine, and the second request makes the first stop at its next
    // call without reaching its callback.
    EXPECT_FALSE(steps[0]());
    EXPECT_TRUE(steps[1]());
}

// At this depth the first root move alone would take years.
TEST(Engine, ACancelledSearchReturnsAndDeliversNothing) {
    const BoardPtr board = boardAfter("");
    cgEngine engine(30, 30);
    std::promise<void> searching;
    // Signals that the search has really begun, so that the stop arrives in the middle of it. The
    // wait below depends on this exact line: if its wording changes the test hangs, and if it is
    // logged twice, set_value throws.
    engine.log = [&](const std::string& line) {
        if (line == "Starting analysis with 20") searching.set_value();
    };
    {
        // Leaving the block destroys the thread, which requests a stop and then joins, so the test
        // gets past it only if the search heeds the token.
        const std::jthread worker([&](std::stop_token stop) {
            engine.makeMove(
                board, true, [](const MoveList&) { ADD_FAILURE(); }, [](float) { ADD_FAILURE(); }, stop);
        });
        searching.get_future().wait();
    }
    EXPECT_FALSE(engine.finished);
    EXPECT_EQ(board->squares, cgBoard::defaultStartPosition);
}

} // namespace
} // namespace kestrava
