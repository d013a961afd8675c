// The match's clocks in a real battle scene, played by taps on stepped time: a side's clock runs from the frame that
// side may move to the frame its figure starts to walk, the label shows the clock of the side to move, and each mode
// starts again, goes on or adds its increment as it says.
#include "driver/battle.h"
#include "driver/journey.h"
#include "match/global_events.h"
#include "match/modes_controller.h"
#include "platform/core/game_clock.h"
#include "platform/ui/text.h"

#include <cmath>

namespace kestrava {
namespace {

constexpr float oneFrame = 1.f / 60;

class ClockTest : public Journey {
protected:
    Game& begin(const std::string& side, const std::string& clock) {
        Game& game = start(openBattle());
        beginBattle(game, side, clock);
        waitForTurn(game);
        return game;
    }

    static ModesController& clocks() { return *findComponent<ModesController>(); }
    static std::string shown() { return clocks().timer->text; }
    static std::string shownFor(double left) {
        return ModesController::CalculateTime(static_cast<int>(std::ceil(left - 1e-4)));
    }
};

// Each side thinks for its own number of frames, made of the taps and of waits. What either clock lost is exactly what
// its side thought, however long the walks, and from the frame the sides change the label shows the new side's clock.
TEST_F(ClockTest, EachSideLosesExactlyTheTimeItHadTheMoveToTheFrame) {
    Game& game = begin("Two players", "Bullet 5");
    cgChessBoardScript& board = matchBoard();
    std::optional<double> walkBegan;
    GlobalEvents::TurnAnimationStarted.add([&] {
        if (!walkBegan) walkBegan = GameClock::now();
    });

    // The battle began some frames ago; the clock of white, to move, has run since.
    double mayMove = GameClock::now();
    std::array<double, 2> left{clocks().timeLeft(true), clocks().timeLeft(false)};
    EXPECT_LT(left[0], 300);
    EXPECT_EQ(left[1], 300);
    EXPECT_EQ(shown(), "05:00");

    const std::vector<std::pair<const char*, float>> turns{
        {"e2e4", 0},    {"e7e5", 1.3f}, {"g1f3", 0.55f}, {"b8c6", 2},
        {"f1c4", 0.1f}, {"g8f6", 0},    {"f3e5", 0.7f},  {"c6e5", 0}, // two captures, with their cinematics
    };
    for (const auto& [move, thought] : turns) {
        const bool white = board.whiteTurnToMove;
        const std::size_t mover = white ? 0 : 1;
        game.wait(thought);
        walkBegan.reset();
        tapMove(game, move);
        ASSERT_TRUE(walkBegan) << move;
        ASSERT_TRUE(board.turnUnderWay()) << move;
        left[mover] -= *walkBegan - mayMove;

        // Through the walk and the cinematic neither clock moves, and the label keeps the mover's.
        while (board.turnUnderWay()) {
            EXPECT_NEAR(clocks().timeLeft(white), left[mover], 1e-9) << move;
            EXPECT_NEAR(clocks().timeLeft(!white), left[1 - mover], 1e-9) << move;
            EXPECT_EQ(shown(), shownFor(left[mover])) << move;
            game.wait(oneFrame);
        }
        ASSERT_NE(board.whiteTurnToMove, white) << move;
        mayMove = GameClock::now();
        EXPECT_NEAR(clocks().timeLeft(!white), left[1 - mover], 1e-9) << move;
        EXPECT_EQ(shown(), shownFor(left[1 - mover])) << move;
    }
    // Each side's taps, and black's waits of nearly four seconds besides.
    EXPECT_GT(left[0], 296);
    EXPECT_LT(left[1], left[0] - 1);
}

struct ModeCase {
    const char* mode;  // as its tile on the opening says
    const char* start; // as the battle begins
    const char* black; // black's clock, when black has thought for 10 s after white's move
    const char* white; // white's clock at white's next turn
};

class ClockModes : public ClockTest, public testing::WithParamInterface<ModeCase> {};

// White moves at once, black thinks ten seconds: in Classic a new turn clock begins with every turn, in the others
// each side keeps its own, and with the increment the side that moved gains two seconds.
TEST_P(ClockModes, EveryModeCountsAsItSays) {
    const ModeCase& clock = GetParam();
    Game& game = begin("Two players", clock.mode);
    EXPECT_EQ(shown(), clock.start);
    tapMove(game, "e2e4");
    waitForTurn(game);
    game.wait(10);
    EXPECT_EQ(shown(), clock.black);
    tapMove(game, "e7e5");
    waitForTurn(game);
    EXPECT_EQ(shown(), clock.white);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, ClockModes,
                         testing::Values(ModeCase{"Classic", "01:00", "00:50", "01:00"},
                                         ModeCase{"Bullet 5", "05:00", "04:50", "04:59"},
                                         ModeCase{"Bullet 5+2", "05:00", "04:50", "05:01"},
                                         ModeCase{"Standard 10", "10:00", "09:50", "09:59"},
                                         ModeCase{"Standard 30", "30:00", "29:50", "29:59"}));

// Against the engine, moves made as soon as the turn is there cost only their taps, whatever the engine takes.
TEST_F(ClockTest, AgainstTheEngineOnlyTheOwnThinkingCountsOnTheOwnClock) {
    Game& game = begin("White", "Bullet 5");
    for (const char* move : {"e2e4", "d2d4", "g1f3"}) {
        tapMove(game, move);
        waitForTurn(game);
        EXPECT_GE(shown(), "04:59") << move;
    }
    EXPECT_GT(clocks().timeLeft(true), 298);
    EXPECT_LT(clocks().timeLeft(false), 300); // the engine's search is its own
}

// Two players at one device: each has a clock of their own, and the one whose clock runs out loses.
TEST_F(ClockTest, TwoPlayersAtOneDeviceEachHaveTheirOwnClock) {
    Game& game = begin("Two players", "Bullet 5");
    playMoves(game, "e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 d2d3 f8c5 e1h1 d7d6");
    EXPECT_GE(shown(), "04:58");
    EXPECT_TRUE(matchBoard().whiteTurnToMove);
    tapMove(game, "c1g5");
    waitForTurn(game);
    EXPECT_GE(shown(), "04:58");

    // Black thinks until the clock runs out; white's stays as it was.
    const double white = clocks().timeLeft(true);
    game.waitFor("Black ran out of time", 310);
    EXPECT_LT(clocks().timeLeft(false), 1e-3);
    EXPECT_EQ(clocks().timeLeft(true), white);
    EXPECT_TRUE(matchBoard().gameEnded());
}

} // namespace
} // namespace kestrava
