// A warrior earns a level and an achievement in a battle; back in the menu its player claims the reward and spends.
#include "driver/battle.h"
#include "driver/journey.h"
#include "driver/seeded_profile.h"
#include "platform/core/scene_object.h"
#include "player/character.h"
#include "player/player_data.h"
#include "screens/character_panel.h"

#include <sstream>

namespace kestrava {
namespace {

using ArmyProgressJourney = Journey;

constexpr int ePawn = 4; // the army's fifth pawn stands on e2

// Claim buttons that can be pressed.
int claimsOpen(Game& game) {
    std::istringstream lines(game.see());
    int open = 0;
    // Each true adds one. Of two lines, one starting with button "Claim" and one that also has "
    // disabled" in it, the sum is 1.
    for (std::string line; std::getline(lines, line);)
        open += line.starts_with("button \"Claim\"") && line.find(" disabled") == std::string::npos;
    return open;
}

TEST_F(ArmyProgressJourney, ALevelAndAnAchievementWonInBattleAreClaimedAndSpentAndOutlastARestart) {
    seedAccount(dataFolder.path());
    Game& game = start();
    Character& pawn = *PlayerData::Army->GetCharacters().at(ePawn);
    // Set 50 points short of the edge of level 1, so that the single capture below is enough to
    // reach level 2.
    pawn.characterProgress.Experience = CharacterProgress::GetLevelEdge(1) - 50;
    // The starting strength is kept because later checks are relative to it: two raises must give
    // strength + 2, before and after the restart.
    const int strength = pawn.characterProgress.CurStrength;

    game.tap("Battle");
    game.tap("Beach");
    game.tap("To battle");
    game.waitUntil([] { return SceneChanger::Instance->currentScene() == SceneName::GameBeach; });
    beginBattle(game, "Two players");
    // The pawn from e2 makes the capture itself on the third half-move, and so stands on d5 when
    // it is tapped next.
    playMoves(game, "e2e4 d7d5 e4d5");
    EXPECT_EQ(pawn.characterProgress.Level, 2);

    // The panel of the match shows the level, and lets nothing be spent.
    game.tap("d5");
    game.tap("Character");
    game.waitFor("LEVEL 2");
    EXPECT_TRUE(game.sees(pawn.characterName));
    EXPECT_TRUE(game.sees("5")); // stat points waiting
    // The button must refuse the press: a tap that cannot be made throws GameError.
    EXPECT_THROW(game.tap("Raise Strength"), GameError);
    game.tap("Back");

    game.tap("Menu");
    game.tap("Exit");
    game.tap("Leave");
    // Leaving the battle changes the scene, so the menu is waited for before it is tapped.
    game.waitFor("Army");
    game.tap("Army");
    game.tap(pawn.characterName);
    game.tap("Character");
    game.waitFor("LEVEL 2");

    game.tap("Achievements");
    game.tap("Reaper of Ranks");
    // One defeated pawn opens exactly one reward, and claiming it must close the button again.
    EXPECT_EQ(claimsOpen(game), 1);
    game.tap("Claim");
    EXPECT_EQ(claimsOpen(game), 0);
    game.tap("Stats");
    // Taken before Collect, since the reward is seen as a rise in experience and in the emptied
    // list of rewards.
    const int experience = pawn.characterProgress.Experience;
    game.tap("Collect");
    EXPECT_GT(pawn.characterProgress.Experience, experience);
    EXPECT_TRUE(pawn.characterProgress.expRewardsToBeClaimed.empty());
    EXPECT_TRUE(game.sees("TOTAL XP " + std::to_string(pawn.characterProgress.Experience)));

    // Counted after Collect and before the raises, so that the difference of 2 below comes from
    // the two taps alone.
    const int pointsLeft = pawn.characterProgress.statPointsLeft();
    ASSERT_GT(pointsLeft, 0);
    game.tap("Raise Strength");
    game.tap("Raise Strength");
    EXPECT_EQ(pawn.characterProgress.CurStrength, strength + 2);
    EXPECT_EQ(pawn.characterProgress.statPointsLeft(), pointsLeft - 2);
    game.tap("Mastery");
    game.tap("Train");
    // The same 2 is looked for on the screen after the restart, as 2/10.
    EXPECT_EQ(pawn.characterProgress.CurFirstWeaponMasteryPoints, 2);

    Game& again = restart();
    again.tap("Army");
    again.tap(pawn.characterName);
    again.tap("Character");
    again.waitFor("LEVEL 2");
    EXPECT_TRUE(again.sees(std::to_string(strength + 2)));
    again.tap("Mastery");
    EXPECT_TRUE(again.sees("2/10"));
    again.tap("Achievements");
    again.tap("Reaper of Ranks");
    // With its first reward claimed, the achievement asks for 5 pawns. The one defeated so far
    // does not reach that, so no claim may be open.
    EXPECT_TRUE(again.sees("Defeat 5 pawns"));
    EXPECT_EQ(claimsOpen(again), 0);
}

} // namespace
} // namespace kestrava
