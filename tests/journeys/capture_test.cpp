// Captures as a player meets them: the kill cinematic takes the screen, and a skip or its end gives the board back.
#include "driver/battle.h"
#include "driver/journey.h"
#include "figures/fatality_controller.h"
#include "platform/core/game_clock.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"

namespace kestrava {
namespace {

using CaptureJourney = Journey;

// Takes a cinematic through both of its endings, a skip after 1.5 seconds and playing out by
// itself, and holds each to the same conditions in expectBoardBack. The board's camera is
// remembered before the first capture, since the cinematic puts its own on top.
TEST_F(CaptureJourney, ACinematicEndsWhenSkippedOrPlayedOutAndTheBoardGoesOn) {
    Game& game = start(openBattle());
    beginBattle(game, "Two players");
    const FatalityController& director = *findComponent<FatalityController>();
    const Ref<Camera> boardCamera = Camera::topmost();
    playMoves(game, "e2e4 d7d5");

    const auto expectBoardBack = [&] {
        EXPECT_FALSE(director.InFatality);
        EXPECT_EQ(Camera::topmost(), boardCamera);
        EXPECT_FALSE(game.sees("Skip"));
        EXPECT_EQ(director.firstPlace->childCount() + director.secondPlace->childCount(), 0);
    };

    tapMove(game, "e4d5");
    game.waitUntil([&] { return director.InFatality; }, 5);
    EXPECT_EQ(Camera::topmost(), director.secondCamera);
    game.wait(1.5f);
    game.tap("Skip");
    // Checked straight after the tap, so a skip must clear up at once; the second check, after the
    // turn has passed, shows that nothing comes back.
    expectBoardBack();
    waitForTurn(game);
    EXPECT_EQ(figuresAstray(), "");
    expectBoardBack();

    tapMove(game, "d8d5");
    game.waitUntil([&] { return director.InFatality; }, 5);
    // Nothing is tapped this time, so the turn can only come round once the cinematic has run to
    // its end.
    waitForTurn(game);
    EXPECT_EQ(figuresAstray(), "");
    expectBoardBack();
    playMoves(game, "b1c3");
}

TEST_F(CaptureJourney, TheDevelopersTesterPlaysAnyPairAtAnySpeed) {
    options.developer = true;
    Game& game = start(openBattle());
    beginBattle(game, "Two players");
    const FatalityController& director = *findComponent<FatalityController>();
    game.tap("Fatalities");
    game.tap("Attacker");
    game.tap("Option list/Samurai Toyohisa");
    game.tap("Victim");
    game.tap("Option list/Oni Kurogane");
    // A tap at the middle of the slider sets about 1.5; the tolerance allows for where exactly the
    // tap lands.
    game.tap("Time scale@0.5,0.5");
    EXPECT_NEAR(GameClock::timeScale(), 1.5f, 0.1f);
    game.tap("Play fatality");

    // The places are read next and would be empty without a running cinematic, so the test stops
    // here if none has begun.
    ASSERT_TRUE(director.InFatality);
    EXPECT_NE(director.firstPlace->child(0)->name.find("Toyohisa"), std::string::npos);
    EXPECT_NE(director.secondPlace->child(0)->name.find("Kurogane"), std::string::npos);
    game.waitUntil([&] { return !director.InFatality; }, 15);
    EXPECT_EQ(figuresAstray(), "");
}

} // namespace
} // namespace kestrava
