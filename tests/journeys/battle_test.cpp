// Whole battles played by taps, from the main menu to the profile.
#include "chess/board.h"
#include "driver/battle.h"
#include "driver/journey.h"
#include "driver/menu.h"
#include "figures/fatality_controller.h"
#include "match/flag_switch.h"
#include "match/game_analyser.h"
#include "match/game_manager.h"
#include "match/modes_controller.h"
#include "match/square_script.h"
#include "match/view_switcher.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_clock.h"
#include "platform/core/scene_object.h"
#include "platform/input/device.h"
#include "platform/render/sky.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "player/account.h"
#include "player/player_data.h"
#include "shell/scene_changer.h"
#include "shell/sound_manager.h"
#include "shell/ui_objects_setupper.h"

namespace kestrava {
namespace {

// Plays whole battles through taps, keys and waits, then compares what the screen shows with the
// match's board and the player's account. A test starts as a new player on the beach, picks a side
// and often a clock with beginBattle, and sends moves as pairs of square names. Where a battle is
// followed past its end, the order matters: first the end screen, then the board that takes no
// more moves, and last the profile, since that is reached by leaving the match. The helpers read
// the match through matchBoard() and the results through PlayerData::Account.
class BattleJourney : public Journey {
protected:
    // From the first screen into the beach, as a new player.
    Game& startAsNewPlayer() {
        Game& game = start();
        reachTheBeachAsANewPlayer(game);
        return game;
    }

    // The place of a name in SquareNames is also the place of its piece in squares, so the lookup
    // works whichever way the board numbers its squares.
    static PieceCode on(const std::string& square) {
        const cgBoard& board = matchBoard().liveBoard();
        const auto index = std::ranges::find(board.SquareNames, square) - board.SquareNames.begin();
        return board.squares.at(index);
    }

    // The end screen, once it has come in, with its banner and the reason.
    static void expectEnd(Game& game, const std::string& banner, const std::string& reason) {
        // The reason is waited for first, as the end screen takes time to come in; the banner and
        // the ended state are read only after that.
        game.waitFor(reason, 10);
        EXPECT_TRUE(findObject(banner)->activeInScene()) << banner;
        EXPECT_TRUE(matchBoard().gameEnded());
    }

    static const PlayerStats& stats() { return PlayerData::Account->PlayerStats; }

    // Once a game has ended: nothing moves any more, however long one waits or taps.
    static void expectNothingMoves(Game& game, const std::string& tryMove) {
        // The count is taken before the first wait, so that a move landing late, such as an
        // engine's reply, shows up as a difference at the end.
        const std::size_t moves = matchBoard().GetMoves().size();
        game.wait(3);
        EXPECT_THROW(tapMove(game, tryMove), GameError); // the end screen covers the board
        game.wait(3);
        EXPECT_EQ(matchBoard().GetMoves().size(), moves);
        EXPECT_TRUE(matchBoard().gameEnded());
    }

    // The board after each number of moves, for stepping through the analysis.
    static std::vector<std::vector<PieceCode>> positions() {
        // Reverting works on a duplicate, which leaves the live match as it is. The walk goes
        // backwards and inserts at the front, so index k holds the position after k moves: 15
        // moves give 16 entries, from the start at 0 to the final position at 15.
        const BoardPtr board = matchBoard().liveBoard().duplicate();
        std::vector<std::vector<PieceCode>> all{board->squares};
        while (!board->moves.empty()) {
            board->revert();
            all.insert(all.begin(), board->squares);
        }
        return all;
    }

    static void expectShows(const std::vector<PieceCode>& position, const std::string& when) {
        EXPECT_EQ(matchBoard().liveBoard().squares, position) << when;
        EXPECT_EQ(figuresAstray(), "") << when;
    }

    static void checkProfile(Game& game, const std::string& counter) {
        // The profile belongs to the main menu, so the scene must have changed before the next
        // tap.
        game.tap("Main menu");
        game.waitUntil([] { return SceneChanger::Instance->currentScene() == SceneName::MainMenu; });
        game.tap("Profile");
        EXPECT_TRUE(game.sees(counter)) << game.see();
    }
};

TEST_F(BattleJourney, TwoPlayersCastleTakeEnPassantUnderPromoteAndStepTheAnalysisBothWays) {
    Game& game = startAsNewPlayer();
    beginBattle(game, "Two players");
    // Castling is given as the king going to its own rook's square, e1h1, and a promotion carries
    // the letter of its piece, as in c7d8n. The line has 15 half-moves, and the indices below
    // count from 0: moves[4] is e5d6 and moves[8] is c7d8n.
    playMoves(game, "e2e4 a7a6 e4e5 d7d5 e5d6 g8f6 d6c7 b8c6 c7d8n e8d8 f1d3 e7e6 g1f3 f8e7 e1h1");
    const MoveList& moves = matchBoard().GetMoves();
    EXPECT_TRUE(dynamic_cast<const cgEnPassantMove*>(moves[4].get()));
    // Black's king has left e8 to take on d8, so it must stand there now.
    EXPECT_EQ(on("d8"), chess::codeOf(chess::king, false));
    EXPECT_TRUE(dynamic_cast<const cgCastlingMove*>(moves.back().get()));
    EXPECT_EQ(on("g1"), chess::codeOf(chess::king, true));
    EXPECT_EQ(on("f1"), chess::codeOf(chess::rook, true));
    // The knight that the pawn became stood on d8 and was taken there.
    EXPECT_EQ(moves[8]->promotionedType, chess::knight);

    // The two of them agree on a draw, and look the game over.
    game.tap("Menu");
    game.tap("Offer draw");
    game.tap("Offer");
    expectEnd(game, "Draw", "Drawn by agreement");
    EXPECT_EQ(PlayerData::Account->History.back(), BattleResult::Tie);
    expectNothingMoves(game, "a2a3");

    const auto all = positions();
    game.tap("Analysis");
    expectShows(all.front(), "at the start");
    // The list's height follows from the number of moves: for these 15 it is 113 * 15 + 55 = 1750.
    EXPECT_EQ(findComponent<GameAnalyser>()->movesList->size.y, 113 * 15 + 55);
    game.tap("Previous move");
    // Stepping back from the start must leave the position alone, just as stepping on from the
    // last move must further down.
    expectShows(all.front(), "before the start");
    for (std::size_t move = 1; move < all.size(); ++move) {
        game.tap("Next move");
        expectShows(all[move], "forward to move " + std::to_string(move));
    }
    game.tap("Next move");
    expectShows(all.back(), "after the end");
    // The condition compares before it decrements, so the body runs from 14 down to 0 and the
    // unsigned counter never wraps inside it.
    for (std::size_t move = all.size() - 1; move-- > 0;) {
        game.tap("Previous move");
        expectShows(all[move], "back to move " + std::to_string(move));
    }
    game.tap("Last move");
    expectShows(all.back(), "at the last move");

    // The captures can be seen again: the en passant, and the pawn's that made it a knight.
    const Ref<FatalityController> director = findComponent<FatalityController>();
    // Rows are numbered from 1, so MOVE 5 is moves[4] and MOVE 9 is moves[8]. MOVE 10 is the
    // king's capture of the new knight.
    for (const char* row : {"MOVE 5", "MOVE 9", "MOVE 10"}) {
        game.tap(row);
        game.tap("See execution");
        EXPECT_TRUE(director->InFatality) << row;
        game.waitUntil([&] { return !director->InFatality; }, 30);
        game.wait(0.5f);
    }
    game.tap("MOVE 15");
    expectShows(all.back(), "back at the last move");
    game.tap("Back");
    checkProfile(game, "1");
    EXPECT_EQ(stats().totalGamesTie, 1);
    EXPECT_EQ(stats().totalGamesWon, 0);
}

TEST_F(BattleJourney, TwoPlayersMateIsAVictory) {
    Game& game = startAsNewPlayer();
    beginBattle(game, "Two players", "Standard 10");
    playMoves(game, "f2f3 e7e5 g2g4");
    // The interface leaves in one piece at the mate, and the end screen then comes in over the bare board.
    const std::vector<Ref<SceneObject>> controls{
        findObject("Menu"), findObject("Hint"),   findObject("Moves"),       findObject("Show players"),
        findObject("View"), findObject("Camera"), findObject("Turn camera"), findObject("Zoom camera")};
    // A control that was not found counts as not shown, so a wrong name fails the first comparison
    // instead of being dereferenced.
    const auto shown = [&] {
        return std::ranges::count_if(
            controls, [](const Ref<SceneObject>& control) { return control && control->activeInScene(); });
    };
    EXPECT_EQ(shown(), std::ssize(controls));
    // The mating move is played apart from the others, so that the controls can be counted right
    // before and right after it.
    playMoves(game, "d8h4");
    EXPECT_EQ(shown(), 0);
    expectEnd(game, "Victory", "Checkmate by Black");
    expectNothingMoves(game, "a2a3");
    // The analysis turns the camera as the match did, and its character button shows who made the move shown.
    game.tap("Analysis");
    EXPECT_TRUE(findObject("Turn camera")->activeInScene());
    EXPECT_TRUE(findObject("Camera")->activeInScene());
    const std::vector<Ref<AnaliseMove>> rows = findComponents<AnaliseMove>();
    // The rows are indexed up to 3 below, so the test has to stop here if there are fewer.
    ASSERT_EQ(rows.size(), 4U);
    // A hidden portrait yields an empty sprite, so one that is set but not visible cannot pass for
    // the mover's.
    const auto shownPortrait = [] {
        const Ref<SceneObject> portrait = findObject("Character")->findDescendant("Portrait");
        return portrait->activeInScene() ? portrait->get<Image>()->sprite : Sprite{};
    };
    game.tap("Last move");
    EXPECT_EQ(shownPortrait(), rows[3]->portrait->sprite);
    // The first move's position is the start, before anybody has moved, so one step forward is
    // needed to reach the move of rows[0].
    game.tap("First move");
    game.tap("Next move");
    EXPECT_EQ(shownPortrait(), rows[0]->portrait->sprite);
    // White made the first move and Black the last. Were their portraits the same, the two checks
    // above would also pass for a button that never changed.
    EXPECT_NE(rows[0]->portrait->sprite, rows[3]->portrait->sprite);
    game.tap("Back");
    checkProfile(game, "1");
    EXPECT_EQ(stats().totalGamesWon, 1);
}

TEST_F(BattleJourney, TwoPlayersStalemateIsADrawNotAWin) {
    Game& game = startAsNewPlayer();
    beginBattle(game, "Two players", "Bullet 5");
    // The shortest stalemate from the start.
    playMoves(game, "e2e3 a7a5 d1h5 a8a6 h5a5 h7h5 h2h4 a6h6 a5c7 f7f6 c7d7 e8f7 d7b7 d8d3 b7b8 d3h7 b8c8 f7g6 c8e6");
    // White has taken six men and lost none by now, yet the result has to be a tie: Black is not
    // in check and has no legal move.
    expectEnd(game, "Draw", "Stalemate");
    EXPECT_EQ(PlayerData::Account->History.back(), BattleResult::Tie);
    EXPECT_EQ(stats().totalGamesWon, 0);
    EXPECT_EQ(stats().totalGamesTie, 1);
}

TEST_F(BattleJourney, AsWhiteTheEngineAnswersAndSkippingACinematicKeepsTheBoardInOrder) {
    Game& game = startAsNewPlayer();
    beginBattle(game, "White");
    playMoves(game, "e2e4 d2d4 g1f3 f1c4");
    // Four moves of White and four answers make eight, so playMoves has waited for the engine each
    // time.
    EXPECT_EQ(matchBoard().GetMoves().size(), 8u);
    // Whatever the engine did, any capture on offer is taken, and its cinematic cut short by a tap.
    for (int turn = 0; turn < 6 && !matchBoard().gameEnded(); ++turn) {
        // The legal moves are sought on a duplicate, away from the board that the match is using.
        // The list cannot be empty, as the loop runs only while the game goes on.
        const BoardPtr board = matchBoard().liveBoard().duplicate();
        const MoveList legal = board->findStrictLegalMoves(true);
        // The first legal move is the fallback; the loop replaces it with each capture it meets,
        // so the last capture in the list wins.
        MovePtr chosen = legal.front();
        for (const MovePtr& move : legal)
            if (move->capturedType != chess::empty) chosen = move;
        const std::string name = board->SquareNames[chosen->from] + board->SquareNames[chosen->to];
        // The name holds only the two squares, and a promotion would need its piece too. The turns
        // end early at such a move, and at castling.
        if (board->promotes(*chosen) || dynamic_cast<const cgCastlingMove*>(chosen.get())) break;
        tapMove(game, name);
        if (chosen->capturedType != chess::empty) {
            // The cinematic does not start with the tap itself, so it is waited for; a tap sent
            // sooner would not be a skip.
            game.waitUntil([] { return findComponent<FatalityController>()->InFatality; }, 20);
            game.tap("640,360");
            EXPECT_FALSE(findComponent<FatalityController>()->InFatality);
        }
        waitForTurn(game);
        EXPECT_EQ(figuresAstray(), "") << "after " << name;
    }
}

TEST_F(BattleJourney, AsBlackTheEngineOpensAndAConcessionEndsTheGameOnce) {
    Game& game = startAsNewPlayer();
    beginBattle(game, "Black", "Bullet 5+2");
    waitForTurn(game);
    // The engine has White here, so one move is on the board before the player's first. His e7e5
    // and the answer then make three.
    ASSERT_EQ(matchBoard().GetMoves().size(), 1u);
    playMoves(game, "e7e5");
    ASSERT_EQ(matchBoard().GetMoves().size(), 3u);
    EXPECT_EQ(figuresAstray(), "");

    game.tap("Menu");
    game.tap("Concede");
    game.tap("Yield");
    expectEnd(game, "Defeat", "You conceded");
    expectNothingMoves(game, "d7d5");
    // The whole history is compared, not just its last entry, so a concession booked twice would
    // fail.
    EXPECT_EQ(PlayerData::Account->History, std::vector{BattleResult::Lose});
    checkProfile(game, "0");
    EXPECT_EQ(stats().totalGamesLost, 1);
}

TEST_F(BattleJourney, ADrawByAgreementWhileTheEngineThinksTakesNoReply) {
    Game& game = startAsNewPlayer();
    beginBattle(game, "White", "Standard 10");
    // tapMove is used because playMoves would wait for the engine's answer, and the draw has to
    // come before it.
    tapMove(game, "e2e4");
    // The engine's reply comes when the walk has ended; the draw is agreed before.
    game.tap("Menu");
    game.tap("Offer draw");
    game.tap("Offer");
    expectEnd(game, "Draw", "Drawn by agreement");
    expectNothingMoves(game, "d2d4");
    // Only e2e4 may be there, even after the waits in expectNothingMoves, which would have given a
    // late reply time to land.
    EXPECT_EQ(matchBoard().GetMoves().size(), 1u);
    EXPECT_FALSE(matchBoard().engineThinking());
    EXPECT_EQ(PlayerData::Account->History, std::vector{BattleResult::Tie});
}

TEST_F(BattleJourney, LeavingInMidGameCountsNothingAndTheNextBattleBeginsAfresh) {
    Game& game = startAsNewPlayer();
    beginBattle(game, "White", "Standard 10");
    tapMove(game, "e2e4");
    // Leaving while the engine is searching is the hard case: its answer must reach neither the
    // account nor the next battle.
    game.waitUntil([] { return matchBoard().engineThinking(); }, 10);
    game.tap("Menu");
    game.tap("Exit");
    game.tap("Leave");
    game.waitUntil([] { return SceneChanger::Instance->currentScene() == SceneName::MainMenu; });
    EXPECT_TRUE(PlayerData::Account->History.empty());

    game.tap("Battle");
    game.tap("Great hall");
    game.tap("To battle");
    game.waitUntil([] { return SceneChanger::Instance->currentScene() == SceneName::GameRoom; });
    game.wait(0.5f);
    beginBattle(game, "Black");
    waitForTurn(game);
    // A single move, the engine's opening, shows that nothing of the abandoned game has come
    // along.
    EXPECT_EQ(matchBoard().GetMoves().size(), 1u);
    playMoves(game, "g8f6");
    EXPECT_EQ(matchBoard().GetMoves().size(), 3u);
}

TEST_F(BattleJourney, TheBattleBeginsOnlyOnceAClockIsChosen) {
    Game& game = startAsNewPlayer();
    EXPECT_TRUE(game.sees("Choose a clock first")) << game.see();
    EXPECT_THROW(game.tap("Opening/Battle"), GameError);
    game.tap("Opening/Bullet 5");
    EXPECT_FALSE(game.sees("Choose a clock first")) << game.see();
    game.tap("Opening/Battle");
    EXPECT_EQ(ModesController::CurrentMode, ModesController::Mode::Bullet5);
    EXPECT_FALSE(GameManager::Pause);
}

TEST_F(BattleJourney, TheClassicClockRunsOutOnTheIdleSide) {
    Game& game = startAsNewPlayer();
    beginBattle(game, "White", "Classic");
    playMoves(game, "e2e4");
    game.wait(55);
    // Still running after 55 seconds, the game must then end within the 10 that expectEnd waits,
    // so the clock has to run out between about 55 and 65 seconds after the engine's reply.
    EXPECT_FALSE(matchBoard().gameEnded());
    expectEnd(game, "Defeat", "White ran out of time");
    expectNothingMoves(game, "d2d4");
    EXPECT_EQ(PlayerData::Account->History, std::vector{BattleResult::Lose});
}

// Two players at one device: black's own clock sounds its warning as it comes to 18 seconds, and not before.
TEST_F(BattleJourney, AClockSoundsItsWarningAsItComesToEighteenSeconds) {
    Game& game = startAsNewPlayer();
    beginBattle(game, "Two players", "Bullet 5");
    playMoves(game, "e2e4");
    const Ref<ModesController> clocks = findComponent<ModesController>();
    const auto effect = [] {
        const Ref<AudioSource> source = SoundManager::Instance->UnloopedAudioSource();
        return source->clip ? source->clip->name : "";
    };
    // Stopping at 19.5 leaves a moment to see that the warning has not sounded yet. From there to
    // 18 takes 1.5 seconds, within the 2 allowed below.
    game.waitUntil([&] { return clocks->timeLeft(false) < 19.5; }, 300);
    EXPECT_NE(effect(), "Countdown_Rhythmic");
    game.waitUntil([&] { return clocks->timer->text == "00:18"; }, 2);
    EXPECT_EQ(effect(), "Countdown_Rhythmic");
    EXPECT_GT(clocks->timeLeft(true), 298); // white had the move only for the taps of e2e4
}

// The moves of a pasted game carry no time of this battle: the play time is only the time played here. A battle with
// a paste books no result, not even a concession.
TEST_F(BattleJourney, APastedGameAddsOnlyTheTimePlayedHereToThePlayTime) {
    using namespace std::chrono;
    Game& game = startAsNewPlayer();
    // Taken before the battle is set up, so the measured span is slightly longer than the play
    // time. Hence the 2 seconds of slack below: if 20 passed, the play time must be above 18 and
    // at most 20.
    const double began = GameClock::unscaledNow();
    beginBattle(game, "White", "Bullet 5");
    GameClock::setLocalTime(local_days(2024y / June / 15) + 20h + 41min);
    device().setClipboardText("1. e4 e5 2. Nf3 Nc6");
    game.key("Ctrl+V");
    waitForTurn(game);
    playMoves(game, "f1b5");
    game.tap("Menu");
    game.tap("Concede");
    game.tap("Yield");
    // Read before the end screen is awaited, as that wait is not play.
    const double played = GameClock::unscaledNow() - began;
    expectEnd(game, "Defeat", "You conceded");
    EXPECT_TRUE(PlayerData::Account->History.empty());
    EXPECT_EQ(stats().totalGamesLost, 0);
    EXPECT_LE(stats().totalPlayTime, played);
    EXPECT_GT(stats().totalPlayTime, played - 2);
    // This is the new account's only battle, so the longest one and the total must agree.
    EXPECT_EQ(stats().longestBattle, stats().totalPlayTime);
}

TEST_F(BattleJourney, EveryToolOfTheMatchIsWithinReach) {
    Game& game = startAsNewPlayer();
    beginBattle(game, "Two players");
    const Ref<FlagSwitch> flags = findComponent<FlagSwitch>();
    // Three taps go once round the settings and end at Off.
    for (const FlagType expected : {FlagType::On, FlagType::Flag3D, FlagType::Off}) {
        game.tap("Flags");
        EXPECT_EQ(flags->FlagType(), expected);
    }
    game.tap("View");
    EXPECT_TRUE(GameManager::In2dView);
    // Moves are played in the flat view too, so taps must find their squares there as well.
    playMoves(game, "e2e4 e7e5");
    game.tap("View");
    EXPECT_FALSE(GameManager::In2dView);

    game.tap("Scenery");
    EXPECT_TRUE(findComponent<EnvironmentSwitch>()->disabled());
    game.tap("Scenery");
    EXPECT_FALSE(findComponent<EnvironmentSwitch>()->disabled());

    game.tap("Hint");
    game.waitUntil([] { return !matchBoard().engineThinking(); });
    game.wait(0.2f);
    EXPECT_EQ(std::ranges::count_if(
                  matchBoard().getSquares(),
                  [](const Ref<cgSquareScript>& square) { return square->sprite->color == Color(0, 0.5f, 0, 1); }),
              2); // the hint's from and to
    game.tap("Moves");
    EXPECT_TRUE(game.sees("e4")) << game.see();

    game.tap("e4");
    game.tap("Character");
    EXPECT_TRUE(game.sees("PAWN") || game.sees("Pawn")) << game.see();
    game.key("Escape");

    // The clock is fetched while it is visible, so that the same object can be checked once the
    // option has hidden it.
    const Ref<SceneObject> clock = findComponent<UIObjectsSetupper>()->timer;
    ASSERT_TRUE(clock->activeInScene());
    game.tap("Menu");
    game.tap("Options");
    // The page of the main menu, in place of the menu's sheet.
    EXPECT_TRUE(game.sees("Options") && !game.sees("Resume")) << game.see();
    game.tap("Interface");
    game.tap("Timer");
    game.tap("Back");
    game.tap("Resume");
    EXPECT_FALSE(clock->activeInScene());
    // A last move shows that the battle goes on after all the menus.
    playMoves(game, "g1f3");
}

TEST_F(BattleJourney, FromEveryPresetCameraATapSelectsAndATapMoves) {
    Game& game = startAsNewPlayer();
    beginBattle(game, "Two players");
    // Four views from the sides, one from above, and round to the first again.
    const char* moves[] = {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6"};
    // Five views and six moves: the sixth is played from the first view again. The final count
    // proves that no tap missed its square.
    for (const char* move : moves) {
        playMoves(game, move);
        game.tap("Camera");
        game.wait(0.5f);
    }
    EXPECT_EQ(matchBoard().GetMoves().size(), 6u);
}

} // namespace
} // namespace kestrava
