// The army editor as a new player meets it: swapping, filtering, recruiting and saving, then the army on the board.
#include "driver/battle.h"
#include "driver/journey.h"
#include "driver/menu.h"
#include "figures/figure_holder.h"
#include "figures/figure_mover.h"
#include "match/square_script.h"
#include "platform/core/scene_object.h"
#include "player/player_data.h"
#include "screens/army_controller.h"
#include "screens/character_display.h"
#include "screens/character_drop_holder.h"

#include <algorithm>

namespace kestrava {
namespace {

using ArmyJourney = Journey;

std::string nameAt(Ref<ArmyController> editor, int place) {
    const Character* character = editor->curCharacters.at(static_cast<std::size_t>(place))->GetCharacter();
    return character ? character->characterName : "";
}

bool inRoster(Ref<ArmyController> editor, const std::string& name) {
    return std::ranges::any_of(editor->freeCharactersDisplay,
                               [&](const auto& card) { return card && card->GetCharacter()->characterName == name; });
}

// A new player's first look at the editor.
Ref<ArmyController> openEditorAsNewPlayer(Game& game) {
    game.tap("Play offline");
    makeAccount(game, "Kenji");
    game.tap("Army");
    return findComponent<ArmyController>();
}

std::string figureOn(const std::string& square) {
    for (const auto& script : findComponents<cgSquareScript>()) {
        if (script->uniqueName == square && script->holder()->figure)
            return script->holder()->figure->thisCharacter->characterName;
    }
    return "";
}

std::string square(int place) {
    return "Square " + std::to_string(place + 1);
}

TEST_F(ArmyJourney, ANewPlayerSwapsFiltersRecruitsAndSavesAndMeetsThatArmyOnTheBoard) {
    Game& game = start();
    const auto editor = openEditorAsNewPlayer(game);
    const std::vector<Character*> owned = PlayerData::Account->AvailableCharacters;
    ASSERT_GT(owned.size(), 17u);
    const std::string firstPawn = owned[0]->characterName, secondPawn = owned[1]->characterName;
    const std::string spare = editor->freeCharactersDisplay.at(0)->GetCharacter()->characterName;
    ASSERT_EQ(editor->freeCharactersDisplay.at(0)->GetRole(), Characters::Role::Pawn);

    // A roster pawn dropped on a square sends its occupant to the roster.
    game.drag(spare, square(0));
    EXPECT_EQ(nameAt(editor, 0), spare);
    EXPECT_TRUE(inRoster(editor, firstPawn));
    EXPECT_FALSE(inRoster(editor, spare));
    // Two squares swap; a pawn will not stand on the rook's square.
    game.drag(spare, square(1));
    EXPECT_EQ(nameAt(editor, 0), secondPawn);
    EXPECT_EQ(nameAt(editor, 1), spare);
    game.drag(spare, square(8));
    EXPECT_EQ(nameAt(editor, 1), spare);
    // By taps: a roster card, then an occupied square of its role.
    game.tap(firstPawn);
    game.tap(square(7));
    EXPECT_EQ(nameAt(editor, 7), firstPawn);

    // Only knights stay in the roster under a knight filter, and all come back when it is cleared.
    game.tap("Filter");
    game.tap("Role");
    game.tap("Option list/KNIGHT");
    game.tap("Apply");
    const auto shownInRoster = [&] {
        int shown = 0;
        for (const auto& card : editor->freeCharactersDisplay) {
            if (card->object().activeInScene()) {
                EXPECT_EQ(card->GetRole(), Characters::Role::Knight) << card->GetCharacter()->characterName;
                ++shown;
            }
        }
        return shown;
    };
    EXPECT_GE(shownInRoster(), 1);
    EXPECT_FALSE(game.sees("ROLE: Pawn"));
    game.tap("Filter");
    game.tap("Clear");

    // Recruiting moves the warrior from the buy list into the roster.
    game.tap("Recruit");
    ASSERT_FALSE(editor->charactersToBuyDisplay.empty());
    const Character* recruit = editor->charactersToBuyDisplay.front()->GetCharacter();
    const std::size_t buyable = editor->charactersToBuyDisplay.size();
    game.tap(recruit->characterName);
    game.tap("Hire");
    EXPECT_EQ(editor->charactersToBuyDisplay.size(), buyable - 1);
    EXPECT_TRUE(inRoster(editor, recruit->characterName));
    EXPECT_EQ(std::ranges::count(PlayerData::Account->AvailableCharacters, recruit), 1);

    game.tap("Save army");
    EXPECT_TRUE(game.sees("Army saved"));
    const std::vector<std::string> expected = {nameAt(editor, 0), nameAt(editor, 1), nameAt(editor, 7)};
    game.tap("Back");
    EXPECT_TRUE(game.sees("Battle"));

    // White's pawns stand from a2 to h2 in the army's order.
    game.tap("Battle");
    game.tap("Beach");
    game.tap("To battle");
    game.waitUntil([] { return SceneChanger::Instance->currentScene() == SceneName::GameBeach; });
    beginBattle(game, "Two players");
    EXPECT_EQ(figureOn("a2"), expected[0]);
    EXPECT_EQ(figureOn("b2"), expected[1]);
    EXPECT_EQ(figureOn("h2"), expected[2]);

    // And it outlasts a restart, the recruit with it.
    Game& again = restart();
    again.tap("Army");
    EXPECT_TRUE(again.sees(recruit->characterName));
    EXPECT_TRUE(again.sees(expected[1] + " | "));
}

TEST_F(ArmyJourney, AnIncompleteArmyIsNeverSavedAndLeavingAfterChangesAsksFirst) {
    Game& game = start();
    game.tap("Play offline");
    makeAccount(game, "Kenji");
    // Nothing changed, nothing to ask.
    game.tap("Army");
    game.tap("Back");
    EXPECT_TRUE(game.sees("Battle"));
    game.tap("Army");
    const auto editor = findComponent<ArmyController>();
    const std::string king = nameAt(editor, Army::king);
    game.drag(king, "Lists");
    EXPECT_TRUE(inRoster(editor, king));
    EXPECT_EQ(nameAt(editor, Army::king), "");
    game.tap("Save army");
    EXPECT_TRUE(game.sees("Fill every square to save the army"));
    EXPECT_EQ(PlayerData::Army->GetCharacters().at(Army::king)->characterName, king);

    // The refused save kept nothing, so leaving asks; not saving leaves the saved army as it was.
    game.tap("Back");
    EXPECT_TRUE(game.sees("Keep this formation for your next battle?"));
    game.tap("Don't save");
    EXPECT_TRUE(game.sees("Battle"));
    game.tap("Army");
    EXPECT_EQ(nameAt(editor, Army::king), king);

    game.drag(king, "Lists");
    game.tap("Back");
    EXPECT_TRUE(game.sees("Keep this formation for your next battle?"));
    game.tap("Save");
    EXPECT_TRUE(game.sees("Fill every square to save the army"));
    EXPECT_TRUE(game.sees("Formation"));
    // A first tap on the empty square lights it and narrows the roster, a second fills it.
    game.tap(square(Army::king));
    EXPECT_FALSE(game.sees("ROLE: Pawn"));
    game.tap(square(Army::king));
    EXPECT_EQ(nameAt(editor, Army::king), king);
    EXPECT_TRUE(game.sees("ROLE: Pawn"));
    game.tap("Back");
    EXPECT_TRUE(game.sees("Battle"));
}

// The character screen takes the editor's place for a while: an unsaved formation waits for the player there.
TEST_F(ArmyJourney, AFormationThatCouldNotBeSavedOutlastsAVisitToTheCharacterScreen) {
    Game& game = start();
    const auto editor = openEditorAsNewPlayer(game);
    const std::string king = nameAt(editor, Army::king), firstPawn = nameAt(editor, 0);
    const std::string secondPawn = nameAt(editor, 1);
    game.drag(king, "Lists");
    game.drag(firstPawn, square(1)); // the two pawns swap
    game.tap(secondPawn);
    game.tap("Character");
    EXPECT_TRUE(game.sees("Achievements"));
    EXPECT_EQ(PlayerData::Army->GetCharacters().at(0)->characterName, firstPawn) << "nothing was saved";

    game.tap("Back");
    EXPECT_TRUE(game.sees("Formation"));
    EXPECT_EQ(nameAt(editor, Army::king), "");
    EXPECT_TRUE(inRoster(editor, king));
    EXPECT_EQ(nameAt(editor, 0), secondPawn);
    EXPECT_EQ(nameAt(editor, 1), firstPawn);
    game.tap("Back");
    EXPECT_TRUE(game.sees("Keep this formation for your next battle?"));

    // Once complete, the way to the character screen saves it, and leaving then loses nothing.
    game.tap("Close");
    game.drag(king, square(Army::king));
    game.tap("Character");
    EXPECT_EQ(PlayerData::Army->GetCharacters().at(0)->characterName, secondPawn);
    game.tap("Back");
    EXPECT_EQ(nameAt(editor, 0), secondPawn);
    game.tap("Back");
    EXPECT_TRUE(game.sees("Battle"));
}

} // namespace
} // namespace kestrava
