/*
 * Checks how a character's progress grows, is counted and is stored. The first tests feed
 * experience and kills into in-memory objects and compare levels, points and achievement values.
 * The later ones go through DataFolder, comparing the stored text and the serialized bytes, then
 * damaging, removing and rewriting the files. File names join the number given to saveProgress or
 * loadProgress with the character's index, so 0 and 12 give Character012.
 */
#include "figures/figure_mover.h"
#include "platform/storage/data_folder.h"
#include "player/achievement_manager.h"
#include "player/character.h"
#include "player/experience_accounter.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace kestrava {
namespace {

using Characters::Class;
using Characters::Role;
using ProgressTest = SceneTest;

TEST_F(ProgressTest, LevelsFollowExperienceAndPointsAreNeverTakenBack) {
    // Points come from the levels gained over the stored one, five stat points and one mastery
    // point for each. Going from level 1 with 2600 experience to level 3 gives 2 * 5 = 10. With
    // level 5 stored and only 100 experience the level drops to 1, yet the points stay at 0
    // instead of turning negative.
    const struct {
        int storedLevel, experience, level, statPoints;
    } cases[] = {{1, 999, 1, 0},     {1, 1000, 2, 5}, {1, 2600, 3, 10}, {15, 89999, 16, 5},
                 {16, 90000, 17, 5}, {5, 100, 1, 0},  {1, -5, 1, 0}};
    for (const auto& [storedLevel, experience, level, statPoints] : cases) {
        CharacterProgress progress{.Experience = experience, .Level = storedLevel};
        progress.SetupLevel();
        EXPECT_EQ(progress.Level, level) << experience;
        EXPECT_EQ(progress.TotalStatPoints, statPoints) << experience;
        EXPECT_EQ(progress.TotalWeaponMasteryPoints, statPoints / 5) << experience;
    }
}

TEST_F(ProgressTest, KillExperienceDependsOnWhoOwnsTheKiller) {
    // A Player's kill adds to characterProgress and an Enemy's to enemyCharacterProgress of the
    // same Character, while a Computer's adds to neither.
    const struct {
        PlayerType owner;
        int intelligence;
        Role victim;
        int own, opponents;
    } cases[] = {{PlayerType::Player, 35, Role::Queen, 287, 0},
                 {PlayerType::Player, 10, Role::Pawn, 90, 0},
                 {PlayerType::Enemy, 35, Role::Rook, 0, 200},
                 {PlayerType::Computer, 35, Role::Knight, 0, 0}};
    for (const auto& [owner, intelligence, victim, own, opponents] : cases) {
        Character killer{.characterProgress = {.CurIntelligence = intelligence}};
        figureMover figure;
        // The figure only points at the killer, so the gain can be read from the local object
        // afterwards.
        figure.thisCharacter = &killer;
        figure.playerType = owner;
        ExperienceAccounter::GainKillExperience(figure, {.characterRole = victim});
        EXPECT_EQ(killer.characterProgress.Experience, own);
        EXPECT_EQ(killer.enemyCharacterProgress.Experience, opponents);
    }
}

TEST_F(ProgressTest, KillsCountForLifeByRoleAndForTheBestGameByClass) {
    AchievementManager achievements;
    Character killer;
    figureMover figure;
    figure.thisCharacter = &killer;
    // Clearing KillsPerGame starts a new game. With 3 kills and then 1, the class entry keeps the
    // best game, 3, while the role entry adds up to 3 + 1 = 4.
    for (const int killsInGame : {3, 1}) {
        killer.characterProgress.KillsPerGame.clear();
        for (int i = 0; i < killsInGame; ++i) {
            achievements.CheckKillAchievement(figure,
                                              {.characterRole = Role::Pawn, .characterClass = Class::PAWN_Ashigaru});
        }
    }
    // Class::None selects the entry for the role as a whole. The claim on step 0 is set before the
    // details are fetched, so they show that step as claimed and step 1 as open.
    achievements.SetAchievementsClaimedData(killer, Role::Pawn, Class::None, 0);
    achievements.GetAchievementDetails(killer);
    EXPECT_EQ(achievements.FindAchievementDetails(Role::Pawn, Class::PAWN_Ashigaru)->GetCurValue(), 3);
    const AchievementDetails& lifetime = *achievements.FindAchievementDetails(Role::Pawn, Class::None);
    EXPECT_EQ(lifetime.GetCurValue(), 4);
    EXPECT_TRUE(lifetime.achievementSteps[0].claimed && !lifetime.achievementSteps[1].claimed);
}

TEST_F(ProgressTest, TheFileAndTheNetworkBytesKeepTheirForm) {
    Character character{.index = 12};
    character.saveProgress(0);
    const std::string file = DataFolder::read("Character012").value();
    // Pins the byte order mark, the order of the fields and the starting values, so renaming or
    // reordering a field fails here.
    EXPECT_THAT(
        file,
        testing::StartsWith(
            "\xEF\xBB\xBF"
            R"({"Experience":0,"Level":1,"expRewardsToBeClaimed":[],"statPointRewardsToBeClaimed":[],)"
            R"("masteryPointRewardsToBeClaimed":[],"TotalStatPoints":0,"SpentStatPoints":0,"TotalWeaponMasteryPoints":0,)"
            R"("SpentWeaponMasteryPoints":0,"CurStrength":20,"CurDexterity":20,"CurEndurance":20,"CurIntelligence":20,)"
            R"("CurArmor":10,"CurDamage":0,"CurFirstWeaponMasteryPoints":1,"MaxFirstWeaponMasteryPoints":10,)"
            R"("KillsPerGame":[],"KillsData":{"Pawn":{"None":0,"PAWN_Ashigaru":0,)"));
    // The network form is the file's JSON without the three-byte mark. Taking size - 4 characters
    // from position 3 also drops the closing brace, so that the type entry can be added before a
    // new one.
    EXPECT_EQ(CharacterProgress::Serialize(&character.characterProgress),
              file.substr(3, file.size() - 4) + R"(,"$type":"CharacterProgress"})");

    // Fills lists and nested maps with values other than the defaults, so a part lost on the round
    // trip breaks the equality.
    CharacterProgress veteran{.Experience = 5200, .expRewardsToBeClaimed = {100, 50}, .KillsPerGame = {2}};
    veteran.KillsData[Role::King][Class::KING_Luxury] = 2;
    veteran.KillsClaimedRewardsData[Role::Rook][Class::None][7] = true;
    EXPECT_EQ(CharacterProgress::Deserialize(CharacterProgress::Serialize(&veteran)), veteran);
    // A field absent from the input keeps its default, and an unknown key is ignored.
    EXPECT_EQ(CharacterProgress::Deserialize(R"({"CurArmor":3,"other":1})"), CharacterProgress{.CurArmor = 3});
}

TEST_F(ProgressTest, ADamagedFileIsKeptAndTheCharacterStartsFromItsBaseStats) {
    // In turn: text cut short, an array instead of an object, a string for a number, a number too
    // large for an int, and nesting so deep that a parser recursing without a limit would exhaust
    // the stack.
    for (const std::string& damage :
         {std::string("{\"Experience\":"), std::string("[]"), std::string(R"({"Level":"x"})"),
          std::string(R"({"Experience":1e30})"), std::string(100'000, '[')}) {
        Character character{.index = 7, .characterStats = {.Strength = 44}, .characterProgress = {.Experience = 900}};
        DataFolder::write("Character17", damage);
        character.loadProgress(1);
        // The 900 experience held in memory is dropped too; only the strength comes from
        // characterStats, and the rest are defaults.
        EXPECT_EQ(character.characterProgress, CharacterProgress{.CurStrength = 44});
        EXPECT_EQ(DataFolder::read("Character17.damaged"), damage);
        // Removed so that the next case can't pass on the copy left by this one.
        DataFolder::remove("Character17.damaged");
    }
}

TEST_F(ProgressTest, ASaveOfWhatTheFileHoldsWritesNothingButAGoneOrChangedFileIsWritten) {
    const auto saved = [] { return CharacterProgress::getCharacterProgress("Character18"); };
    CharacterProgress progress{.Experience = 1200, .Level = 2};
    CharacterProgress::saveCharacterProgress(progress, "Character18");
    EXPECT_EQ(saved(), progress);
    // The file goes away without CharacterProgress being told, so the next save of unchanged
    // progress must notice that it is missing.
    DataFolder::remove("Character18");
    CharacterProgress::saveCharacterProgress(progress, "Character18");
    EXPECT_EQ(saved(), progress);
    progress.CurStrength = 31;
    CharacterProgress::saveCharacterProgress(progress, "Character18");
    EXPECT_EQ(saved().CurStrength, 31);
    // Here the removal goes through CharacterProgress itself, and saving the same values
    // afterwards must again create the file.
    CharacterProgress::removeCharacterProgress("Character18");
    EXPECT_FALSE(DataFolder::exists("Character18"));
    CharacterProgress::saveCharacterProgress(progress, "Character18");
    EXPECT_EQ(saved(), progress);
}

} // namespace
} // namespace kestrava
