// Two players meet online and fight whole battles, by taps alone.
#include "chess/board.h"
#include "figures/fatality_controller.h"
#include "match/chess_board_script.h"
#include "online/network_manager.h"
#include "online_journey.h"
#include "platform/animation/timeline_director.h"
#include "platform/core/game_clock.h"
#include "platform/core/scene_object.h"
#include "player/character.h"
#include "player/player_data.h"

#include <gmock/gmock.h>

namespace kestrava {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// En passant, a capture that promotes to a rook, and castling on both wings.
const std::vector<OnlineJourney::Move> openingWithEverything{
    {true, "e2", "e4"},  {false, "d7", "d5"}, {true, "e4", "e5"},  {false, "f7", "f5"},        {true, "e5", "f6"},
    {false, "b8", "c6"}, {true, "f6", "g7"},  {false, "c8", "d7"}, {true, "g7", "h8", "Rook"}, {false, "e7", "e6"},
    {true, "g1", "f3"},  {false, "d8", "e7"}, {true, "f1", "e2"},  {false, "e8", "a8"},        {true, "e1", "h1"},
};
constexpr const char* loggedOpening =
    "1. e4 d5  2. e5 f5  3. exf6 Nc6  4. fxg7 Bd7  5. gxh8=R e6  6. Nf3 Qe7  7. Be2 O-O-O  8. O-O";

// No line is cut here. The test drives one game at a time, and while it waits on one, say for a battle to load on a
// busy machine, the other is not stepped: that must not count as a lost line, as it would after a fraction of a second.
class OnlineMatch : public OnlineJourney {
protected:
    OnlineMatch() { options.silenceLimit = 20'000; }
};

TEST_F(OnlineMatch, PlayersOfTwoClansMeetFightAndEndByConcessionThenByAgreement) {
    startBoth();
    for (Game* game : {kenji, aiko}) openBattle(*game, "Beach");

    // The creator of the room plays white. Each sees the other's name, clan and army.
    const double searched = GameClock::unscaledNow();
    pairUp("Bullet 5");
    const double met = GameClock::unscaledNow();
    EXPECT_TRUE(kenji->sees("Your move"));
    EXPECT_TRUE(aiko->sees("Opponent's move"));
    EXPECT_EQ(EnemyData::PlayerName, "Aiko");
    EXPECT_EQ(EnemyData::ColorIndex, static_cast<int>(ClanName::SATOSHI));
    ASSERT_TRUE(EnemyData::Army);
    EXPECT_EQ(EnemyData::Army->GetCharacters().front()->characterClan, ClanName::SATOSHI);
    // What Aiko's characters wear, so that her figures carry her weapons here.
    ASSERT_TRUE(EnemyData::EquipmentMap);
    EXPECT_NE(EnemyData::EquipmentMap->begin(), EnemyData::EquipmentMap->end());

    lookFromAbove();
    for (const Move& move : openingWithEverything) play(move);
    const Ref<cgChessBoardScript> board = findComponent<cgChessBoardScript>();
    waitUntil(
        {kenji, aiko}, [&] { return aiko->sees("Your move"); }, patience);
    EXPECT_EQ(moveLog(*kenji), std::string("text \"") + loggedOpening + " \"");
    EXPECT_EQ(moveLog(*aiko), moveLog(*kenji));
    const auto& names = board->liveBoard().SquareNames;
    const auto h8 = std::ranges::find(names, "h8") - names.begin();
    EXPECT_EQ(board->liveBoard().squares.at(h8), chess::rook);

    // A draw offered and refused; then Aiko lays down her arms.
    aiko->tap("Menu");
    aiko->tap("Offer draw");
    aiko->tap("Offer");
    kenji->waitFor("Your opponent offers to end this battle", patience);
    kenji->tap("Refuse");
    aiko->waitFor("Your opponent fights on", patience);
    aiko->tap("Back to battle");
    aiko->tap("Menu");
    aiko->tap("Concede");
    aiko->tap("Yield");
    waitForBoth("Your opponent conceded", "You conceded");
    EXPECT_THAT(PlayerData::Account->History, ElementsAre(BattleResult::Win));
    // Both players book the time played, the loser too.
    const std::int64_t played = PlayerData::Account->PlayerStats.totalPlayTime;
    EXPECT_GE(played, static_cast<std::int64_t>(GameClock::unscaledNow() - met) - 1);
    EXPECT_LE(played, GameClock::unscaledNow() - searched);

    // Once more, and this time a draw is agreed.
    for (Game* game : {kenji, aiko}) {
        game->wait(2); // the end screen comes in
        game->tap("Play again");
        game->waitFor("Prepare for battle", patience);
    }
    pairUp("Standard 10");
    lookFromAbove();
    play({true, "d2", "d4"});
    kenji->tap("Menu");
    kenji->tap("Offer draw");
    kenji->tap("Offer");
    aiko->waitFor("Your opponent offers to end this battle", patience);
    aiko->tap("Accept");
    waitForBoth("Drawn by agreement", "Drawn by agreement");
    EXPECT_THAT(PlayerData::Account->History, ElementsAre(BattleResult::Win, BattleResult::Tie));

    aikos.reset();
    EXPECT_THAT(savedHistory(aikosFolder.path()).value_or(""), HasSubstr("[1,2]"));
    // Her two battles, the first as long as Kenji's, give more than his first alone.
    EXPECT_GT(savedStats(aikosFolder.path()).value("totalPlayTime", 0), played / 2);
}

// Only the player to move may skip, and the skip ends the other player's cinematic too.
TEST_F(OnlineMatch, ASkippedCinematicEndsOnBothSides) {
    startBoth();
    for (Game* game : {kenji, aiko}) openBattle(*game, "Beach");
    pairUp("Bullet 5");
    lookFromAbove();
    for (const Move& move : {Move{true, "e2", "e4"}, Move{false, "d7", "d5"}, Move{true, "a2", "a3"}}) play(move);

    const Ref<FatalityController> director = findComponent<FatalityController>();
    waitUntil(
        {kenji, aiko}, [&] { return aiko->sees("Your move"); }, patience);
    aiko->tap("d5");
    aiko->tap("e4");
    waitUntil(
        {kenji, aiko}, [&] { return director->InFatality && aiko->sees("Skip"); }, patience);
    EXPECT_FALSE(kenji->sees("Skip"));
    aiko->tap("Skip");
    float played = 0;
    waitUntil(
        {kenji, aiko},
        [&] {
            if (director->InFatality) played = director->clip->time();
            return !director->InFatality;
        },
        patience);
    // The shortest cinematic of a pawn lasts over three seconds.
    EXPECT_LT(played, 2.5f);
    waitForBoth("Your move", "Opponent's move");
    EXPECT_EQ(moveLog(*kenji), "text \"1. e4 d5  2. a3 dxe4 \"");
    EXPECT_EQ(moveLog(*aiko), moveLog(*kenji));
    EXPECT_EQ(director->firstPlace->childCount() + director->secondPlace->childCount(), 0);
}

TEST_F(OnlineMatch, OnlyPlayersOfAnotherClanAtThePlaceAndOnTheClockMeet) {
    startBoth();
    openBattle(*kenji, "Beach");
    search(*kenji, "Bullet 5");

    // Another clock, then another place: each waits alone, and may give up waiting.
    const auto waitAlone = [&] {
        for (int step = 0; step < 10; ++step) {
            kenji->wait(0.5f);
            aiko->wait(0.5f);
        }
        for (Game* game : {kenji, aiko}) {
            EXPECT_TRUE(game->sees("Looking for an opponent"));
            EXPECT_TRUE(game->sees("Searching… 0:0"));
            // Nobody is there yet to name, to show or to wait for.
            for (const char* words : {"Opponent's move", "Your move", "Kenji", "Aiko"})
                EXPECT_FALSE(game->sees(words)) << words;
            EXPECT_THAT(game->see(), Not(HasSubstr("[Show players]")));
        }
        aiko->tap("Cancel");
        aiko->waitFor("Prepare for battle");
        aiko->tap("Opening/Back");
    };
    openBattle(*aiko, "Beach");
    search(*aiko, "Classic");
    waitAlone();
    openBattle(*aiko, "Great hall");
    search(*aiko, "Bullet 5");
    waitAlone();
    openBattle(*aiko, "Beach");
    search(*aiko, "Bullet 5");
    meet();
    EXPECT_THAT(kenji->see(), HasSubstr("[Show players]"));
    EXPECT_FALSE(kenji->sees("Searching"));
}

// Each is shown an empty lobby and would make a room of its own; the service sends the later one back to look again.
TEST_F(OnlineMatch, PlayersWhoSearchAtTheSameInstantMeet) {
    startBoth();
    for (Game* game : {kenji, aiko}) {
        openBattle(*game, "Great hall");
        game->tap("Opening/Bullet 5+2");
    }
    kenji->tap("Opening/Battle");
    aiko->tap("Opening/Battle");
    meet();
    EXPECT_NE(kenji->sees("Your move"), aiko->sees("Your move"));
}

TEST_F(OnlineMatch, PlayersOfOneClanNeverMeet) {
    startBoth(ClanName::SHIMAZU, ClanName::SHIMAZU);
    for (Game* game : {kenji, aiko}) {
        openBattle(*game, "Castle yard");
        search(*game, "Standard 30");
    }
    for (int step = 0; step < 10; ++step) {
        kenji->wait(0.5f);
        aiko->wait(0.5f);
    }
    EXPECT_TRUE(kenji->sees("Looking for an opponent"));
    EXPECT_TRUE(aiko->sees("Looking for an opponent"));
}

} // namespace
} // namespace kestrava
