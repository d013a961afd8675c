/*
 * Drives the game's menus by tapping named controls and reading the screen, then compares what was
 * seen with the game's state and with what it stored. Each test starts a game on the fixture's
 * data folder. Accounts that a test needs beforehand are seeded there before the start, and the
 * others are made through the form. Checks of what must last go through a restart, a second run in
 * the same process, or a reload of the settings store before it is read. Steps depend on the page
 * the last tap left open, so their order matters.
 */
#include "backend/api_config.h"
#include "driver/battle.h"
#include "driver/journey.h"
#include "driver/menu.h"
#include "driver/seeded_profile.h"
#include "platform/core/game_clock.h"
#include "platform/core/process.h"
#include "platform/input/device.h"
#include "platform/render/mesh_view.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll_view.h"
#include "player/account_values.h"
#include "player/accounts.h"
#include "player/avatar_list_generator.h"
#include "player/character_catalogue.h"
#include "player/player_data.h"
#include "shell/developer_overlays.h"
#include "shell/game_settings_script.h"
#include "shell/sound_manager.h"

#include <fmt/format.h>

#include <cmath>

namespace kestrava {
namespace {

using MenuJourney = Journey;
using Settings = GameSettingsScript;

// Nothing is seeded here, so the player goes all the way from the first page to a first move. The
// stored IsSinglePlayer is read before the battle begins, since the way to the beach must already
// have set it.
TEST_F(MenuJourney, ANewPlayerReachesABattleAgainstTheEngineWithoutAServer) {
    Game& game = start();
    EXPECT_TRUE(SoundManager::Instance->AudioSource()->playing());
    reachTheBeachAsANewPlayer(game);
    EXPECT_EQ(SettingsStore::getInt("IsSinglePlayer"), 1);
    beginBattle(game);
    playMoves(game, "e2e4");
}

// Kenji becomes account 0 and Tomoe account 1. Going back to Kenji must bring his clan back too:
// ColorIndex is 1 for his Satoshi, not the value that Tomoe's Shimazu left.
TEST_F(MenuJourney, TwoAccountsAndTheVolumeOutlastARestartAndOneOutlastsTheOther) {
    Game& game = start();
    game.tap("Play offline");
    makeAccount(game, "Kenji", "Satoshi", 2);
    game.tap("Options");
    game.tap("Music@0.99,0.5");
    game.tap("Back");
    game.tap("Switch account");
    game.tap("New account");
    makeAccount(game, "Tomoe", "Shimazu", 4);
    EXPECT_TRUE(game.sees("Tomoe"));
    game.tap("Switch account");
    game.tap("Kenji");
    game.tap("Switch");
    EXPECT_FALSE(game.sees("Tomoe"));
    EXPECT_EQ(PlayerData::ColorIndex, 1);

    Game& again = restart();
    again.tap("Options");
    // The overall volume is put at its lowest end, so that the 100% seen next is that of the
    // music, set near its upper end before the restart.
    again.tap("Overall@0,0.5");
    EXPECT_TRUE(again.sees("100%"));
    again.tap("Back");
    again.tap("Profile");
    EXPECT_TRUE(again.sees("SATOSHI CLAN"));
    again.tap("Delete account");
    again.tap("Delete");
    EXPECT_TRUE(again.sees("SHIMAZU CLAN"));

    Game& third = restart();
    third.tap("Switch account");
    EXPECT_TRUE(third.sees("Tomoe"));
    EXPECT_FALSE(third.sees("Kenji"));
    SettingsStore::reload();
    // Deleting account 0 does not renumber the other: Tomoe's face is still kept under the suffix
    // 1. Kenji's character data goes with his account and hers stays.
    EXPECT_EQ(SettingsStore::getInt("AvatarId1"), 4);
    EXPECT_FALSE(DataFolder::exists("Character0201"));
    EXPECT_TRUE(DataFolder::exists("Character1301"));
}

TEST_F(MenuJourney, TheFormRefusesGapsImpossibleDatesAndTheYoung) {
    using namespace std::chrono;
    Game& game = start();
    // The age check depends on today's date, so the clock is fixed at 15 June 2024. Someone born
    // on 16 June 2006 is then 17 until tomorrow and is refused; someone born on 15 June 2006 turns
    // 18 today and is accepted below.
    GameClock::setLocalTime(local_days(2024y / June / 15) + 9h);
    game.tap("Play offline");
    game.tap("Join this clan");

    // A name of spaces alone counts as empty, and a day that the calendar lacks, such as 31
    // February, gets the same answer as a gap.
    const std::tuple<const char*, std::vector<std::string>, const char*> refusals[] = {
        {"  ", {"3", "March", "1990"}, "Fill in every field"},
        {"Kenji", {"31", "February", "1990"}, "Fill in every field"},
        {"Kenji", {"16", "June", "2006"}, "Too young"}};
    for (const auto& [name, born, answer] : refusals) {
        fillAccountForm(game, name, born);
        game.tap("Create account");
        EXPECT_TRUE(game.sees(answer)) << born[1];
        game.tap("OK");
        // Checked after every refusal, so that a half-made account cannot slip in and be hidden by
        // the next attempt.
        EXPECT_EQ(Accounts::GetAccountCount(), 0);
    }
    // An opponent would see this name.
    fillAccountForm(game, "Ken\u202eji", {"3", "March", "1990"});
    // The name holds U+202E, the right-to-left override, which would make the letters after it run
    // backwards wherever the name is drawn. This refusal is shown without an OK to tap, so the
    // form can be filled in again at once.
    game.tap("Create account");
    game.wait(0.1f);
    EXPECT_TRUE(game.sees("Names use Latin, Greek, Cyrillic or kana letters"));
    EXPECT_EQ(Accounts::GetAccountCount(), 0);
    fillAccountForm(game, "Kenji", {"15", "June", "2006"});
    game.tap("Create account");
    game.waitFor("Choose your face");
    game.wait(0.1f);
    // In the order of their numbers, not of their names: 2 comes before 10.
    const auto choices = findComponents<AvatarItem>();
    // Fewer faces would prove little: with only 0 to 9, sorting by name and by number gives the
    // same order. With twelve, sorting by name would give 0, 1, 10, 11, 2, and the loop would fail
    // at place 2.
    ASSERT_GE(choices.size(), 12);
    for (int place = 0; place < std::ssize(choices); ++place) {
        EXPECT_EQ(choices[place]->Id, place);
        EXPECT_EQ(choices[place]->avatarImage->sprite->name, std::to_string(place));
    }
    // A tap that cannot be made throws GameError. A new account has no way back from this page,
    // and no way on until a face is chosen.
    EXPECT_THROW(game.tap("Back"), GameError);
    EXPECT_TRUE(game.sees("Choose a face to finish your account"));
    EXPECT_FALSE(game.sees("Yours")); // not even the face that a new account starts with
    EXPECT_THROW(game.tap("Continue"), GameError);
    // With at least twelve faces the eleventh exists, yet it cannot be tapped where the page
    // stands now, while the tenth can.
    EXPECT_THROW(game.tap("Avatar choice#11"), GameError);
    EXPECT_NO_THROW(game.tap("Avatar choice#10"));
}

// From the profile the page has a way back, by its button or Escape, and leaving that way changes nothing.
TEST_F(MenuJourney, AnotherFaceIsChosenFromTheProfileOrNot) {
    seedAccount(dataFolder.path(), {.PlayerName = "Kenji", .AvatarId = 1});
    Game& game = start();
    game.tap("Profile");
    for (const char* way : {"Back", "Escape"}) {
        game.tap("Change avatar");
        game.waitFor("Choose your face");
        game.wait(0.1f);
        EXPECT_FALSE(game.sees("finish your account")) << way;
        // Only the face in use carries the mark. In the second round this also shows that the face
        // picked and then abandoned in the first round has not taken it over.
        for (const Ref<AvatarItem>& choice : findComponents<AvatarItem>())
            EXPECT_EQ(choice->currentMark->active(), choice->Id == 1) << choice->Id;
        game.tap("Avatar choice#5");
        // The loop variable is a char pointer, and == between two of those would compare
        // addresses; the std::string makes it compare the text.
        if (way == std::string("Back"))
            game.tap("Back");
        else
            game.key("Escape");
        EXPECT_TRUE(game.sees("Change avatar")) << way;
        EXPECT_EQ(PlayerData::Account->AvatarId, 1) << way;
    }
    game.tap("Change avatar");
    game.waitFor("Choose your face");
    game.wait(0.1f);
    game.tap("Avatar choice#5");
    game.tap("Continue");
    EXPECT_TRUE(game.sees("Change avatar"));
    SettingsStore::reload();
    // The number after # counts from one and the faces' Ids from zero, so the fifth choice is
    // stored as 4.
    EXPECT_EQ(SettingsStore::getInt("AvatarId0"), 4);
}

// Picking Shimazu on the way to the form must not stick when the form is left: ColorIndex has to
// be the seeded account's 0 again.
TEST_F(MenuJourney, LeavingTheFormKeepsTheCurrentAccountsClan) {
    seedAccount(dataFolder.path());
    Game& game = start();
    for (const char* step : {"Switch account", "New account", "Shimazu", "Join this clan", "Back"}) game.tap(step);
    EXPECT_EQ(PlayerData::ColorIndex, 0);
    EXPECT_TRUE(game.sees("Battle"));
}

TEST_F(MenuJourney, AFifthAccountIsRefusedAndNamesakesAreToldApart) {
    for (int index = 0; index < 4; ++index)
        seedAccount(dataFolder.path(), {.AccountIndex = index, .PlayerName = "Kenji"});
    Game& game = start();
    game.tap("Switch account");
    for (const char* way : {"New account", "Sign in"}) {
        game.tap(way);
        EXPECT_TRUE(game.sees("four accounts"));
        game.tap("OK");
    }
    // The first and last places where the label is found are the same, so it does not stand on the
    // screen twice, though all four accounts are called Kenji.
    EXPECT_EQ(game.see().find("\"#2\""), game.see().rfind("\"#2\""));
    // The list runs through the account indices 3, 2, 1, 0, so its second entry is index 2.
    game.tap("Account#2"); // the newest comes first
    game.tap("Switch");
    EXPECT_EQ(PlayerData::Account->AccountIndex, 2);
}

// Kenji is picked but the popup is closed without Switch. Opened again, it must have forgotten
// that pick, so that Switch alone keeps Tomoe, who is playing.
TEST_F(MenuJourney, TheAccountListOpensOnWhoIsPlaying) {
    Game& game = start();
    game.tap("Play offline");
    makeAccount(game, "Kenji");
    game.tap("Switch account");
    game.tap("New account");
    makeAccount(game, "Tomoe", "Shimazu");
    game.tap("Switch account");
    game.tap("Kenji");
    game.tap("Accounts popup/Close");
    game.tap("Switch account");
    game.tap("Switch");
    EXPECT_EQ(PlayerData::PlayerName, "Tomoe");
}

// The new account is made in the same run that erased everything, with no restart between, so the
// erasure must neither stop later saving nor reach what is saved after it.
TEST_F(MenuJourney, WhatIsMadeAfterErasingAllDataSurvivesTheNextLaunch) {
    seedAccount(dataFolder.path());
    Game& game = start();
    for (const char* step : {"Options", "Erase all data", "Erase"}) game.tap(step);
    EXPECT_FALSE(DataFolder::exists("Character0101"));
    for (const char* entry : {"Army", "Battle"}) {
        game.tap(entry);
        EXPECT_TRUE(game.sees("Make an account first")) << entry;
        game.tap("Cancel");
        EXPECT_FALSE(game.sees("Make an account first")) << entry;
    }
    game.tap("Battle");
    game.tap("Create account");
    makeAccount(game, "Tomoe", "Satoshi");
    EXPECT_EQ(Accounts::GetAccountCount(), 1);
    EXPECT_TRUE(restart().sees("Tomoe"));
}

// Each question of the menu closes by its corner as by Escape, and doing so answers nothing.
TEST_F(MenuJourney, TheMenusQuestionsCloseWithoutAnswering) {
    seedAccount(dataFolder.path());
    Game& game = start();
    // Each entry holds the taps that open the question, the title that names its popup, and words
    // found in its text.
    const std::tuple<std::vector<std::string>, std::string, std::string> questions[] = {
        {{"Quit"}, "Leave Kestrava?", "Your progress is saved"},
        {{"Options", "Erase all data"}, "Erase all data?", "Every account on this device"},
        {{"Profile", "Delete account"}, "Delete this account?", "lost for good"}};
    for (const auto& [steps, title, question] : questions) {
        for (const char* way : {"close", "Escape"}) {
            for (const std::string& step : steps) game.tap(step);
            // Without this, a question that never opened would pass the check below that it is
            // gone.
            ASSERT_TRUE(game.sees(question)) << title;
            if (way == std::string("close"))
                game.tap(title + " popup/Close");
            else
                game.key("Escape");
            EXPECT_FALSE(game.sees(question)) << title << " by " << way;
            // Quit is asked from the first page, which is where closing it leads; the other two
            // were opened from a page that has to be left before the next round.
            if (steps.size() > 1) game.tap("Back");
        }
    }
    EXPECT_FALSE(quitRequested());
    EXPECT_EQ(Accounts::GetAccountCount(), 1);
    EXPECT_TRUE(DataFolder::exists("Character0101"));

    for (const char* step : {"Options", "Erase all data", "Erase"}) game.tap(step);
    for (const char* way : {"close", "Escape"}) {
        game.tap("Army");
        ASSERT_TRUE(game.sees("Make an account first"));
        if (way == std::string("close"))
            game.tap("No account popup/Close");
        else
            game.key("Escape");
        EXPECT_FALSE(game.sees("Make an account first")) << way;
        // The choice of a clan is where making an account begins, so seeing it would mean that
        // closing had counted as a yes.
        EXPECT_FALSE(game.sees("Choose your clan")) << way;
    }
}

TEST_F(MenuJourney, TheProfileShowsStatisticsAndHistory) {
    using enum BattleResult;
    seedAccount(dataFolder.path(), {.PlayerName = "Kenji",
                                    .PlayerStats = {.totalKills = 147, .totalPlayTime = 5400, .longestBattle = 59},
                                    .History = {Tie, Win, Win, Win, Win, Win, Win, Win, Lose}});
    Game& game = start();
    game.tap("Profile");
    // Times are cut down to whole minutes: 5400 seconds show as 1H 30M, and a longest battle of 59
    // seconds as 0H 0M.
    for (const char* text : {"147", "1H 30M", "0H 0M", "MINAMOTO CLAN"}) EXPECT_TRUE(game.sees(text)) << text;
    game.tap("History");
    const auto list = findObject("History page")->getInTree<ScrollView>();
    EXPECT_EQ(list->content->object().childCount(), 9);
    // The history opens scrolled towards its latest battles; Earlier brings it back to its start,
    // at offset 0.
    EXPECT_GT(list->offset().x, 0);
    game.tap("Earlier");
    EXPECT_EQ(list->offset().x, 0);
}

// The play time is the time played here: the moves' times of day, which the wall clock may carry far, do not count.
TEST_F(MenuJourney, AFinishedBattleCountsInTheProfileAndOutlastsARestart) {
    using namespace std::chrono;
    Game& game = start();
    reachTheBeachAsANewPlayer(game);
    // Taken before the battle begins, so that the difference at the end is an upper bound for the
    // play time recorded.
    const double began = GameClock::unscaledNow();
    beginBattle(game, "Two players");
    GameClock::setLocalTime(local_days(2024y / June / 15) + 10h + 5min);
    // Three captures, the first of them and the last giving check; every one by a different pawn or piece.
    playMoves(game, "e2e4 e7e5 f1c4 f8c5 d1h5 c5f2 e1f2 g8f6");
    game.wait(70);
    // The wall clock moves 42 minutes between the moves while the game runs for little more than
    // 70 seconds. The profile must therefore show 0H 1M, as 0H 42M would mean that the times of
    // day were counted.
    GameClock::setLocalTime(local_days(2024y / June / 15) + 10h + 47min);
    playMoves(game, "h5f7");
    ASSERT_TRUE(matchBoard().gameEnded());
    const double played = GameClock::unscaledNow() - began;

    SettingsStore::reload();
    const PlayerStats stats = readStats(SettingsStore::getString("PlayerStats0"));
    EXPECT_EQ(stats.totalGamesWon + stats.totalGamesLost + stats.totalGamesTie, 1);
    EXPECT_EQ(stats.totalChecks, 2);
    // Both sides' captures count: bishop takes f2, king takes the bishop, queen takes f7. The
    // kinds are those of the pieces taken, hence two pawns and no queen, although a queen made the
    // last capture.
    EXPECT_EQ(stats.totalKills, 3);
    EXPECT_EQ(stats.totalFirstBlood, 1);
    EXPECT_EQ(stats.totalPawnKills, 2);
    EXPECT_EQ(stats.totalQueenKills, 0);
    EXPECT_LE(stats.totalPlayTime, played);
    EXPECT_GT(stats.totalPlayTime, played - 2);
    EXPECT_EQ(stats.longestBattle, stats.totalPlayTime);
    EXPECT_EQ(readHistory(SettingsStore::getString("History0")).size(), 1);

    Game& again = restart();
    again.tap("Profile");
    EXPECT_TRUE(again.sees("0H 1M"));
    again.tap("History");
    // The test does not assume which side the account is credited with. The game ends in mate, so
    // the result is a victory or a defeat, never a tie.
    EXPECT_TRUE(again.sees(stats.totalGamesWon == 1 ? "Victory" : "Defeat"));
}

TEST_F(MenuJourney, OptionsTakeEffectAtOnce) {
    seedAccount(dataFolder.path());
    Game& game = start();
    game.tap("Options");
    game.tap("Overall@0.7,0.5");
    const float chosen = Settings::GlobalVolume;
    game.tap("Sound");
    EXPECT_EQ(SoundManager::Instance->AudioSource()->volume(), 0);
    // Muting silences the source but leaves the stored overall volume alone, which is what lets
    // the second tap bring it back.
    EXPECT_EQ(SettingsStore::getFloat("GlobalVolume"), chosen);
    game.tap("Sound");
    // What is heard is the product of the overall and the music volume; the music stands at 0.5
    // here, as nothing in this test moves it.
    EXPECT_FLOAT_EQ(SoundManager::Instance->AudioSource()->volume(), chosen * 0.5f);

    for (const char* step :
         {"Graphics", "Blood", "Interface", "Timer", "Joysticks", "Black", "Piece icons", "Medieval"}) {
        game.tap(step);
    }
    EXPECT_FALSE(game.sees("Transparent"));
    EXPECT_FALSE(Settings::BloodEnable);
    EXPECT_TRUE(Settings::ShadowsEnable);
    EXPECT_FALSE(Settings::Timer);
    EXPECT_EQ(Settings::CurJoystick, Settings::JoystickType::Black);
    EXPECT_EQ(Settings::CurIconType(), Settings::IconType::Medieval);
    EXPECT_FALSE(game.sees("FPS"));
}

// Muted, with the music moved meanwhile: the next run of the game is silent from its start, shows the switch off and
// the overall volume as it was chosen, and the sound comes back at that volume.
TEST_F(MenuJourney, AMuteOutlastsARestartAndTheOverallVolumeOutlastsTheMute) {
    seedAccount(dataFolder.path());
    Game& game = start();
    game.tap("Options");
    game.tap("Overall@0.83,0.5");
    const float chosen = Settings::GlobalVolume;
    // The label is worked out from the value the slider really took, rounded to a whole percent,
    // rather than from the place of the tap.
    const std::string shown = fmt::format("{}%", std::lrint(chosen * 100));
    game.tap("Sound");
    game.tap("Music@0.3,0.5");
    const float music = Settings::MusicVolume;
    EXPECT_TRUE(game.sees(shown));

    Game& again = start(); // in this process, so as to hear what it plays
    // Read before any page is opened, since the mute must hold from the start and not only once
    // the options are shown.
    EXPECT_EQ(SoundManager::Instance->AudioSource()->volume(), 0);
    again.tap("Options");
    EXPECT_TRUE(again.see().find("toggle \"Sound\" off") != std::string::npos) << again.see();
    EXPECT_TRUE(again.sees(shown)) << again.see();
    again.tap("Sound");
    EXPECT_FLOAT_EQ(Settings::GlobalVolume, chosen);
    EXPECT_FLOAT_EQ(SoundManager::Instance->AudioSource()->volume(), chosen * music);
}

// Everything the game keeps for the process, such as who plays, belongs to one run of it.
TEST_F(MenuJourney, ALaterRunInTheSameProcessMeetsOnlyItsOwnDataFolder) {
    // The port is read while a game of its own is running, before anything changes the server, to
    // compare with the last run's.
    const std::uint16_t shippedPort = [&] {
        const LocalGame first(options);
        return ApiContext::required().roomsPort;
    }();
    {
        LocalGame first(options);
        // From here to the end of the block, state held for the whole process is changed on
        // purpose: the server, the account, a setting, a character's experience and a request to
        // quit. The checks on the second run look for traces of them.
        ApiContext::useServer("127.0.0.9:9:9", {});
        first.tap("Play offline");
        makeAccount(first, "Kenji", "Satoshi", 2);
        for (const char* step : {"Options", "Interface", "Timer"}) first.tap(step);
        ASSERT_FALSE(Settings::Timer);
        CharacterCatalogue::shipped().all().front()->AddExperience(5000, false);
        requestQuit();
    }
    // Declared before the second game, so that it is destroyed after it and the folder outlasts
    // the run that uses it.
    const TemporaryFolder elsewhere;
    GameOptions theirs = options;
    theirs.dataFolder = elsewhere.path();
    LocalGame second(theirs);
    EXPECT_TRUE(second.sees("Play offline"));
    EXPECT_EQ(Accounts::GetAccountCount(), 0);
    EXPECT_FALSE(PlayerData::Account);
    EXPECT_EQ(PlayerData::ColorIndex, -1);
    EXPECT_TRUE(Settings::Timer);
    EXPECT_EQ(CharacterCatalogue::shipped().all().front()->characterProgress.Experience, 0);
    EXPECT_EQ(ApiContext::required().roomsPort, shippedPort);
    second.tap("Play offline");
    makeAccount(second, "Tomoe", "Shimazu");
    EXPECT_EQ(Accounts::GetAccountCount(), 1);
}

TEST_F(MenuJourney, ADeveloperGetsOverlaysThatOutlastTheScene) {
    seedAccount(dataFolder.path());
    options.developer = true;
    Game& game = start();
    const auto view = findComponent<GameStatesTester>()->object().get<MeshView>();
    // Counted before the tap, as the view may hold another mesh afterwards.
    const auto triangles = view->mesh()->triangleCount();
    game.tap("Simply Mesh");
    EXPECT_LE(view->mesh()->triangleCount(), triangles / 2);
    game.tap("Data folder");
    EXPECT_EQ(device().openedLinks.size(), 1);

    SceneChanger::Instance->Restart();
    game.waitFor("Scene Loaded");
    // The text sought may be part of a longer one, so any rate starting with 6 passes, such as 60
    // or 61.
    EXPECT_TRUE(game.sees("FPS 6"));
    // Exactly one of each: the scene's second loading must neither lose the objects that outlast
    // it nor add another set.
    EXPECT_EQ(findComponents<DevLog>().size(), 1);
    EXPECT_EQ(findComponents<SoundManager>().size(), 1);
    game.tap("Log");
    EXPECT_FALSE(game.sees("Scene Loaded"));
}

} // namespace
} // namespace kestrava
