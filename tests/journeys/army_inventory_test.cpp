// A market weapon put into the second weapon set: in the preview's hand, on the board, and after a restart.
#include "driver/battle.h"
#include "driver/journey.h"
#include "driver/seeded_profile.h"
#include "figures/figure_holder.h"
#include "figures/figure_mover.h"
#include "figures/figure_weapon_controller.h"
#include "match/square_script.h"
#include "platform/core/scene_object.h"
#include "player/character.h"
#include "player/items_service.h"
#include "player/player_data.h"
#include "screens/army_controller.h"
#include "screens/character_model_observer.h"
#include "screens/character_panel.h"

#include <algorithm>

namespace kestrava {
namespace {

using ArmyInventoryJourney = Journey;

// Whether the figure holds models of that set and not of the other.
bool holdsSet(const SceneObject& figure, int set) {
    const Ref<FigureWeaponController> hands = figure.getInTree<FigureWeaponController>();
    const auto shown = [&](int index) {
        // Sets are numbered from 1 and the list from 0, so set 2 is read at index 1.
        const auto& models = hands->Weapons.at(static_cast<std::size_t>(index - 1));
        // The test for an empty list comes first because all_of is true of an empty range: a set
        // without models would otherwise count as held.
        return !models.empty() &&
               std::ranges::all_of(models, [](const auto& model) { return model && model->active(); });
    };
    // 3 - set turns 1 into 2 and 2 into 1. A figure that shows both sets at once holds neither by
    // this test.
    return shown(set) && !shown(3 - set);
}

// Gives an empty Ref when no square of that name has a figure on it, so the caller asserts before
// it dereferences.
Ref<SceneObject> figureOn(const std::string& square) {
    for (const auto& script : findComponents<cgSquareScript>()) {
        if (script->uniqueName == square && script->holder()->figure) return script->holder()->figure->object();
    }
    return {};
}

TEST_F(ArmyInventoryJourney, AMarketWeaponInTheSecondSetIsHeldInThePreviewAndOnTheBoardAndOutlastsARestart) {
    // The account goes into the data folder before the game starts, so the army can be read right
    // after start() without making an account by hand.
    seedAccount(dataFolder.path());
    Game& game = start();
    Character& king = *PlayerData::Army->GetCharacters().at(Army::king);
    // Kept to be compared later: filling the second set must leave this very item in the first.
    const ItemPtr setOne = ItemsService::Instance->GetWeapon(&king, 1);
    ASSERT_TRUE(setOne);

    game.tap("Army");
    game.tap(king.characterName);
    game.tap("Character");
    game.tap("Inventory");
    // The character screen takes the editor's place, so the editor must be looked up among
    // inactive objects too.
    const auto panel = findComponent<ArmyController>(Include::Inactive)->characterPanel;
    // The observer is captured, not its model: the model is read anew at each call, and counts as
    // holding nothing while there is none.
    const auto previewHolds = [observer = panel->characterModelObserver](int set) {
        return observer->model && holdsSet(*observer->model, set);
    };
    // Seeing set 1 in hand first gives the later wait for set 2 a real change to detect.
    game.waitUntil([&] { return previewHolds(1); });

    game.tap("Weapon set 2");
    EXPECT_TRUE(game.sees("Sunfire"));
    game.drag("Sunfire", "Weapon slot");
    EXPECT_FALSE(game.sees("Sunfire"));
    const ItemPtr setTwo = ItemsService::Instance->GetWeapon(&king, 2);
    ASSERT_TRUE(setTwo);
    EXPECT_EQ(setTwo->title, "Sunfire");
    EXPECT_EQ(ItemsService::Instance->GetWeapon(&king, 1), setOne);
    game.waitUntil([&] { return previewHolds(2); });
    // The filled slot does not show the title, as the check after the drag proves, so the item's
    // details are opened by a double tap, and closed again before the next step.
    game.doubleTap("Weapon slot");
    EXPECT_TRUE(game.sees("Dexterity"));
    game.tap("Close");

    game.tap("Save equipment");
    game.tap("Back");
    game.tap("Back");
    game.tap("Battle");
    game.tap("Beach");
    game.tap("To battle");
    game.waitUntil([] { return SceneChanger::Instance->currentScene() == SceneName::GameBeach; });
    beginBattle(game, "Two players");
    const Ref<SceneObject> onBoard = figureOn("e1");
    ASSERT_TRUE(onBoard);
    // The figure comes to the board with the first set in hand, though the second was the last one
    // chosen in the menu.
    game.waitUntil([&] { return holdsSet(*onBoard, 1); });
    game.tap("e1");
    game.tap("Character");
    game.tap("Inventory");
    game.tap("Weapon set 2");
    game.waitUntil([&] { return holdsSet(*onBoard, 2); });
    game.drag("Weapon slot", "Item list"); // nothing comes off in a battle
    EXPECT_EQ(ItemsService::Instance->GetWeapon(&king, 2)->title, "Sunfire");
    game.tap("Back");
    EXPECT_TRUE(holdsSet(*onBoard, 1)) << "closing the screen returns to the first set";

    Game& again = restart();
    again.tap("Army");
    again.tap(king.characterName);
    again.tap("Character");
    again.tap("Inventory");
    // The screen opens on the first set again, so the title must be absent until the second set is
    // chosen and its details are opened.
    EXPECT_FALSE(again.sees("Sunfire"));
    again.tap("Weapon set 2");
    again.doubleTap("Weapon slot");
    EXPECT_TRUE(again.sees("Sunfire"));
}

} // namespace
} // namespace kestrava
