// The main menu's character panel: what it shows of a level, spending points, claiming, and turning the figure.
#include "driver/journey.h"
#include "driver/seeded_profile.h"
#include "figures/figure_mover.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "player/character.h"
#include "player/player_data.h"
#include "screens/achievement_holder.h"
#include "screens/army_controller.h"
#include "screens/character_model_observer.h"
#include "screens/character_panel.h"
#include "screens/reward.h"

namespace kestrava {
namespace {

// The tests run on a seeded account: they walk to the panel by tapping what is on the screen,
// write values straight into the king's progress, and read the widgets back. open() has to run
// first, because character and panel are null until then. Writing to the progress does not by
// itself refill the panel, so the tests follow such a write with SetupCharacterScreen, or with
// UpdateAchievements for the achievement rows. Taps and drags go through the game driver, while
// the two-finger gesture posts its own pointer input.
class CharacterPanelTest : public Journey {
protected:
    Game& open() {
        // Seeding comes before start(), so that the game finds the account in its data folder when
        // it loads.
        seedAccount(dataFolder.path());
        Game& game = start();
        // A pointer into the army that the running game holds, not a copy: what a test writes here
        // is what the panel shows. It can be taken only after start().
        character = PlayerData::Army->GetCharacters().at(Army::king);
        game.tap("Army");
        // No piece is tapped on the way. The claiming test finds its reward on this same
        // character, so the panel opens on the king.
        game.tap("Character");
        panel = findComponent<CharacterPanel>();
        return game;
    }
    // Counts the cards that really hang under the holder, so it tells what is shown and not what
    // the progress has stored. The cast lets the tests compare it with plain ints.
    int rewardCards() const { return static_cast<int>(panel->rewardsHolder->getAllInTree<Reward>().size()); }
    // Looks at the first arrow only and takes it for the rest. Red means there is a point to
    // spend.
    bool arrowsRed() const { return panel->statIncreaseActivationImages.front()->sprite == panel->redUp; }

    Character* character = nullptr;
    Ref<CharacterPanel> panel;
};

// The totals in the table fix where levels begin: level 2 at 1000, level 3 at 2500, level 4 at
// 5000. The bar runs between two of these, so 1750 at level 2 needs 2500 - 1750 = 750 more and
// fills (1750 - 1000) / (2500 - 1000) = 0.5. At level 17 nothing is needed and the bar is full.
// The Computer row shows level 1 with no experience, whatever its progress holds.
TEST_F(CharacterPanelTest, TheLevelShowsTheExperienceStillNeeded) {
    open();
    struct Case {
        PlayerType type;
        int level, experience;
        const char *levelText, *totalText, *neededText;
        float fill;
    };
    const Case cases[] = {
        {PlayerType::Player, 1, 0, "LEVEL 1", "TOTAL XP 0", "1000 NEEDED", 0},
        {PlayerType::Player, 2, 1750, "LEVEL 2", "TOTAL XP 1750", "750 NEEDED", 0.5f},
        {PlayerType::Player, 17, 95000, "LEVEL 17", "TOTAL XP 95000", "0 NEEDED", 1}, // no further level
        {PlayerType::Enemy, 3, 2500, "LEVEL 3", "TOTAL XP 2500", "2500 NEEDED", 0},
        {PlayerType::Computer, 5, 7000, "LEVEL 1", "TOTAL XP 0", "0 NEEDED", 1},
    };
    for (const Case& test : cases) {
        // A character keeps two records, and the flag picks the opponent's. Enemy and Computer
        // both write to that one, so the Computer row proves that its 5 and 7000 are left out on
        // purpose while its stat points are still shown.
        CharacterProgress& progress = character->progress(test.type != PlayerType::Player);
        progress.Level = test.level;
        progress.Experience = test.experience;
        progress.TotalStatPoints = 3;
        progress.SpentStatPoints = 0;
        panel->SetupCharacterScreen(*character, test.type);
        EXPECT_EQ(panel->levelTotal->text, test.levelText) << test.levelText;
        EXPECT_EQ(panel->expTotal->text, test.totalText) << test.levelText;
        EXPECT_EQ(panel->expNeeded->text, test.neededText) << test.levelText;
        EXPECT_FLOAT_EQ(panel->expSlider->fill, test.fill) << test.levelText;
        EXPECT_EQ(panel->totalStatPoints->text, "3") << "points come from the progress shown";
        // progress is a reference, so this clears the character's own record in place and no case
        // hands its numbers to the next.
        progress = {};
        progress.SetupLevel();
    }
}

TEST_F(CharacterPanelTest, StatPointsAreSpentOnlyWhileSomeAreLeftAndAreSaved) {
    Game& game = open();
    CharacterProgress& progress = character->characterProgress;
    const int dexterity = progress.CurDexterity;
    // The seeded character has no stat point yet, so this press must change nothing.
    game.tap("Raise Dexterity");
    EXPECT_EQ(progress.CurDexterity, dexterity);
    EXPECT_FALSE(arrowsRed());

    progress.TotalStatPoints = 2;
    panel->SetupCharacterScreen(*character, PlayerType::Player);
    EXPECT_TRUE(arrowsRed());
    // Three presses for two points: the third finds none left, so dexterity rises by 2 and not by
    // 3.
    for (int press = 0; press < 3; ++press) game.tap("Raise Dexterity");
    EXPECT_EQ(progress.CurDexterity, dexterity + 2);
    EXPECT_EQ(progress.SpentStatPoints, 2);
    EXPECT_FALSE(arrowsRed());
    EXPECT_TRUE(game.sees(std::to_string(dexterity + 2)));
    // Reads the record back from its file instead of from memory. The test never asks for a save,
    // so spending a point must have written it.
    const CharacterProgress saved = CharacterProgress::getCharacterProgress(
        CharacterProgress::fileNameFor(PlayerData::Account->AccountIndex, character->index));
    EXPECT_EQ(saved.CurDexterity, dexterity + 2);
}

TEST_F(CharacterPanelTest, MasteryStopsAtItsHighestRankEvenWithPointsLeft) {
    Game& game = open();
    CharacterProgress& progress = character->characterProgress;
    // From rank 8 of 10, two presses reach the top and spend 2 of the 12 points. The 10 that are
    // left must not keep the button alive.
    progress.TotalWeaponMasteryPoints = 12;
    progress.CurFirstWeaponMasteryPoints = 8;
    panel->SetupCharacterScreen(*character, PlayerType::Player);
    game.tap("Mastery");
    for (int press = 0; press < 2; ++press) game.tap("Train");
    EXPECT_FALSE(panel->trainButton->interactable) << "nothing more to train";
    // Calls the method directly, past the disabled button, to show that the method itself stops at
    // the highest rank and takes no point.
    panel->IncreaseWeaponMasteryPoint();
    EXPECT_EQ(progress.CurFirstWeaponMasteryPoints, progress.MaxFirstWeaponMasteryPoints);
    EXPECT_EQ(progress.masteryPointsLeft(), 10);
    EXPECT_TRUE(game.sees("10/10"));
    // The bar stands at 0.9 here although the text reads 10/10, so its fill is not simply the rank
    // divided by the highest rank.
    EXPECT_FLOAT_EQ(panel->masteryPointsSlider->fill, 0.9f);

    progress.CurFirstWeaponMasteryPoints = 1;
    // The other reason for a disabled button: the rank has room again, but 12 points spent of 12
    // leave none. One more point in total makes 13 - 12 = 1, and the button opens.
    progress.SpentWeaponMasteryPoints = progress.TotalWeaponMasteryPoints;
    panel->SetupCharacterScreen(*character, PlayerType::Player);
    EXPECT_FALSE(panel->trainButton->interactable) << "no point left";
    progress.TotalWeaponMasteryPoints += 1;
    panel->SetupCharacterScreen(*character, PlayerType::Player);
    EXPECT_TRUE(panel->trainButton->interactable);
}

// The points that a collected card brings can be spent at once, without leaving the panel.
TEST_F(CharacterPanelTest, TrainFollowsThePointsThatCollectingBrings) {
    Game& game = open();
    CharacterProgress& progress = character->characterProgress;
    // Puts a mastery card worth one point among the rewards still to be collected, as if it had
    // been earned earlier. The refill on the next line is what shows it.
    progress.masteryPointRewardsToBeClaimed = {1};
    panel->SetupCharacterScreen(*character, PlayerType::Player);
    // 1000 is exactly the experience that level 1 needs, so collecting this one card lifts the
    // character to level 2.
    panel->ClaimAchievement(Characters::Role::Pawn, Characters::Class::None, 0, 1000, [](Ref<SubAchievement>, int) {},
                            {});
    game.tap("Mastery");
    // Both rewards are only waiting. Points count once their card is collected, so there is
    // nothing to train with yet.
    EXPECT_FALSE(panel->trainButton->interactable);

    // Two cards answer to "Collect" now. The test relies on the experience card being reached
    // first and the mastery card second.
    game.tap("Collect"); // the experience, to level 2 and its mastery point
    ASSERT_EQ(progress.Level, 2);
    EXPECT_EQ(panel->totalMasteryPoints->text, "1");
    EXPECT_TRUE(panel->trainButton->interactable);
    game.tap("Train");
    EXPECT_EQ(progress.CurFirstWeaponMasteryPoints, 2);
    EXPECT_FALSE(panel->trainButton->interactable) << "the point is spent";

    game.tap("Collect"); // the mastery card
    // Two points have been earned by now and one is spent. The text says 1, so despite its name it
    // shows the points left, not all that were ever earned.
    EXPECT_EQ(panel->totalMasteryPoints->text, "1");
    EXPECT_TRUE(panel->trainButton->interactable);
    game.tap("Train");
    EXPECT_EQ(progress.CurFirstWeaponMasteryPoints, 3);
    EXPECT_TRUE(game.sees("3/10"));
    // The file must hold the second training too: rank 3, with both points spent.
    const CharacterProgress saved = CharacterProgress::getCharacterProgress(
        CharacterProgress::fileNameFor(PlayerData::Account->AccountIndex, character->index));
    EXPECT_EQ(saved.CurFirstWeaponMasteryPoints, 3);
    EXPECT_EQ(saved.masteryPointsLeft(), 0);
}

TEST_F(CharacterPanelTest, AClaimedStepWaitsAsACardUntilItIsCollectedEvenAcrossAClosing) {
    Game& game = open();
    EXPECT_EQ(rewardCards(), 0);
    int finished = 0;
    // Claiming step 0 pays nothing yet: it leaves a card worth 100. The callback stands for the
    // achievement row that asked, and counts how often that row is told its card was collected.
    panel->ClaimAchievement(Characters::Role::Pawn, Characters::Class::None, 0, 100,
                            [&](Ref<SubAchievement>, int) { ++finished; }, {});
    EXPECT_EQ(rewardCards(), 1);
    // Leaving and coming back builds the cards again from expRewardsToBeClaimed. The reward
    // survives the closing, but the callback does not, which is why finished stays 0 below.
    game.tap("Back");
    game.tap("Character");
    EXPECT_EQ(rewardCards(), 1);
    EXPECT_EQ(character->characterProgress.expRewardsToBeClaimed, std::vector{100});
    game.tap("Collect");
    EXPECT_EQ(character->characterProgress.Experience, 100);
    EXPECT_TRUE(character->characterProgress.expRewardsToBeClaimed.empty());
    EXPECT_EQ(finished, 0) << "the card was made again, without the claim of the achievement's row";
}

// "Reaper of Ranks" counts pawns for life (goals 1, 5, 15, 40, 100); "Scatter the Levy" counts Ashigaru in one game
// (goals 1 to 4), and shows how many steps it has rather than the next goal.
TEST_F(CharacterPanelTest, AnAchievementShowsHowFarItIsAndGoesToTheCompletedListOnceEveryStepIsClaimed) {
    using enum Characters::Role;
    using enum Characters::Class;
    // kills and claimedSteps are written into the progress, the rest is what the row must show.
    // The bar runs from the last goal reached to the next: 7 pawns lie between 5 and 15, so (7 -
    // 5) / (15 - 5) = 0.2. With goals one apart, 2 kills sit exactly on a goal and the bar is
    // empty. Four kills with three steps claimed fill it, yet the row is completed only when the
    // fourth is claimed as well.
    struct Case {
        const char* title;
        Characters::Class victims;
        int kills;
        int claimedSteps;
        const char* shown;
        float bar;
        bool completed;
    };
    const Case cases[] = {
        {"Reaper of Ranks", None, 7, 2, "7/15", 0.2f, false},
        {"Reaper of Ranks", None, 0, 0, "0/1", 0, false},
        {"Scatter the Levy", PAWN_Ashigaru, 1, 0, "1/4", 0, false},
        {"Scatter the Levy", PAWN_Ashigaru, 2, 1, "2/4", 0, false},
        {"Scatter the Levy", PAWN_Ashigaru, 4, 3, "4/4", 1, false},
        {"Scatter the Levy", PAWN_Ashigaru, 4, 4, "4/4", 1, true},
        {"Scatter the Levy", PAWN_Ashigaru, 0, 0, "0/4", 0, false}, // after a character who had it all
    };
    open();
    // Searches inactive objects too, because a row may sit in a list that is not showing. A title
    // that matches nothing throws with its name, so a misspelt case does not end in a null row.
    const auto rowTitled = [&](const std::string& title) {
        for (const Ref<AchievementHolder>& row : panel->object().getAllInTree<AchievementHolder>(Include::Inactive)) {
            if (row->title->text == title) return row;
        }
        throw std::runtime_error("no row " + title);
    };
    CharacterProgress& progress = character->characterProgress;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " with " + std::to_string(c.kills) + " kills");
        progress.KillsData[Pawn][c.victims] = c.kills;
        // Wipes the claims of the case before. Without it the last row, with no steps claimed,
        // would still carry the four of the row above it.
        progress.KillsClaimedRewardsData[Pawn][c.victims] = {};
        for (int step = 0; step < c.claimedSteps; ++step)
            progress.KillsClaimedRewardsData[Pawn][c.victims][step] = true;
        panel->UpdateAchievements();

        // Looked up after the update, because the update moves a row between the two lists. The
        // name of its parent then tells which list it is in.
        const Ref<AchievementHolder> row = rowTitled(c.title);
        EXPECT_EQ(row->progress->text, c.shown);
        EXPECT_FLOAT_EQ(row->progressBar->fill, c.bar);
        EXPECT_EQ(row->object().parent()->name, c.completed ? "Completed" : "In progress");
        EXPECT_EQ(row->completedIcon->active(), c.completed);
        EXPECT_EQ(row->button->interactable, !c.completed) << "a finished row stays closed";
        for (int step = 0; step < std::ssize(row->subAchievements); ++step) {
            const SubAchievement& shown = *row->subAchievements[step];
            // A step can be claimed when its goal is reached and it has not been claimed before.
            // With 4 kills and 3 claimed steps that leaves only step 3; with 7 pawns and 2 claimed
            // it leaves none, as the third goal is 15.
            const bool claimable = shown.completedSubAchivement && step >= c.claimedSteps;
            EXPECT_EQ(shown.button->interactable, claimable) << "step " << step;
        }
    }
}

TEST_F(CharacterPanelTest, DraggingTurnsTheFigureOrMovesTheCameraAndFillingAgainKeepsOneFigure) {
    Game& game = open();
    const Ref<CharacterModelObserver> viewer = panel->characterModelObserver;
    const Ref<SceneObject> camera = viewer->characterCamera;
    // Read anew at each call, so the same lambda gives the angle before and after a drag.
    const auto yaw = [&] { return viewer->model->localEuler().y; };
    const float height = camera->localPosition().y;
    const float turned = yaw();

    // More sideways than upward: the figure turns for the whole drag, though the drag ends going up.
    game.press("Viewer@0.3,0.5");
    // This first stretch, 0.3 across against 0.02 in height, settles what the drag does. The next
    // one is purely vertical, and the camera's height must still not change.
    game.moveTo("Viewer@0.6,0.52");
    game.moveTo("Viewer@0.6,0.15");
    game.release();
    EXPECT_NE(yaw(), turned);
    EXPECT_FLOAT_EQ(camera->localPosition().y, height);

    // Upward: the camera goes down, never below its lowest; downward it rises, never above its highest.
    const float turnedNow = yaw();
    game.drag("Viewer@0.5,0.15", "Viewer@0.5,0.8");
    EXPECT_FLOAT_EQ(yaw(), turnedNow);
    EXPECT_LT(camera->localPosition().y, height);
    // More drags than the way needs, so the camera is pushed against its limit. It must stop
    // exactly there, hence the comparison for equality. The way back up is the whole range, so it
    // gets six.
    for (int drag = 0; drag < 4; ++drag) game.drag("Viewer@0.5,0.15", "Viewer@0.5,0.8");
    EXPECT_FLOAT_EQ(camera->localPosition().y, viewer->minHeight);
    for (int drag = 0; drag < 6; ++drag) game.drag("Viewer@0.5,0.8", "Viewer@0.5,0.15");
    EXPECT_FLOAT_EQ(camera->localPosition().y, viewer->maxHeight);

    // Two fingers spread bring the camera nearer, never nearer than its limit; pinched, they take it back.
    const vec2 middle = findObject("Viewer")->get<Rect>()->screenArea().center();
    // from and to are half the distance between the fingers, since each stands that far from the
    // middle: pinch(20, 120) opens them from 40 to 240. The move goes in ten steps, here 30, 40
    // and so on up to 120.
    const auto pinch = [&](float from, float to) {
        const auto send = [&](PointerInput::Action action, float apart) {
            // Both fingers are posted before the frame runs, so the viewer sees them move
            // together. The numbers 1 and 2 tell the pointers apart.
            Input::post(PointerInput{action, middle - vec2(apart, 0), 1});
            Input::post(PointerInput{action, middle + vec2(apart, 0), 2});
            game.wait(1.f / 60); // one frame
        };
        send(PointerInput::Action::Press, from);
        for (int part = 1; part <= 10; ++part) send(PointerInput::Action::Move, glm::mix(from, to, part / 10.f));
        send(PointerInput::Action::Release, to);
    };
    // The camera looks from negative z, so nearer means a greater z. The limits are distances,
    // which is why they are negated: -minZoom is the nearest place and -maxZoom the farthest.
    const float depth = camera->position().z;
    pinch(20, 120);
    EXPECT_GT(camera->position().z, depth);
    for (int again = 0; again < 5; ++again) pinch(10, 250);
    EXPECT_FLOAT_EQ(camera->position().z, -viewer->minZoom);
    for (int again = 0; again < 5; ++again) pinch(250, 10);
    EXPECT_FLOAT_EQ(camera->position().z, -viewer->maxZoom);

    panel->SetupCharacterScreen(*character, PlayerType::Player);
    panel->SetupCharacterScreen(*character, PlayerType::Player);
    game.wait(0);
    // Inactive objects are counted too, so an old figure that was merely hidden would be found as
    // a second one.
    EXPECT_EQ(viewer->spawnPlace->getAllInTree<figureMover>(Include::Inactive).size(), 1u);
}

} // namespace
} // namespace kestrava
