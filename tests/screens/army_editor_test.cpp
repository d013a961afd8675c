// The army editor's rules: filling from the saved army, moving by taps, filtering and recruiting.
#include "driver/journey.h"
#include "driver/seeded_profile.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"
#include "player/character.h"
#include "player/player_data.h"
#include "screens/army_controller.h"
#include "screens/character_display.h"
#include "screens/character_drag_handler.h"
#include "screens/character_drop_holder.h"

#include <algorithm>

namespace kestrava {
namespace {

// Tests must call open() first: it seeds the account before the game starts and then sets editor,
// which the other helpers dereference.
class ArmyEditorTest : public Journey {
protected:
    Game& open() {
        seedAccount(dataFolder.path());
        Game& game = start();
        game.tap("Army");
        editor = findComponent<ArmyController>();
        return game;
    }
    Character* at(int place) const { return editor->curCharacters.at(static_cast<std::size_t>(place))->GetCharacter(); }
    // Gives the first card of the role. Throwing when there is none ends the test with a reason
    // instead of a null dereference later.
    Ref<CharacterDisplay> rosterCard(Characters::Role role) const {
        for (const auto& card : editor->freeCharactersDisplay) {
            if (card->GetRole() == role) return card;
        }
        throw GameError("no such card in the roster");
    }
    // Filtering only deactivates cards and leaves them in the list, so what a player sees has to
    // be told by the active flag.
    std::vector<std::string> shownInRoster() const {
        std::vector<std::string> names;
        for (const auto& card : editor->freeCharactersDisplay) {
            if (card->object().active()) names.push_back(card->GetCharacter()->characterName);
        }
        return names;
    }

    Ref<ArmyController> editor;
};

// Places count from 0 but the squares are named from 1, so place 0 is Square 1.
std::string square(int place) {
    return "Square " + std::to_string(place + 1);
}

TEST_F(ArmyEditorTest, TheSquaresTakeTheSavedArmyAndTheRosterTheRest) {
    open();
    const std::vector<Character*> army = PlayerData::Army->GetCharacters();
    for (int place = 0; place < Army::size; ++place) EXPECT_EQ(at(place), army[place]) << place;
    const auto& owned = PlayerData::Account->AvailableCharacters;
    // The roster and the army together make up the owned characters, with nobody in both.
    EXPECT_EQ(editor->freeCharactersDisplay.size(), owned.size() - Army::size);
    for (const auto& card : editor->freeCharactersDisplay) {
        EXPECT_EQ(std::ranges::count(army, card->GetCharacter()), 0);
        EXPECT_FALSE(card->IsInHolder());
    }
}

TEST_F(ArmyEditorTest, TwoTapsOnARosterCardPutItIntoAnEmptySquareOfItsRoleAndOtherRolesRefuseIt) {
    Game& game = open();
    const Ref<CharacterDisplay> pawn = rosterCard(Characters::Role::Pawn);
    const std::string name = pawn->GetCharacter()->characterName;
    // No square is empty: it stays selected, and no save happens while the army has a gap.
    game.tap(name);
    game.tap(name);
    // The background marks the selected card, so the second tap neither placed the card nor
    // dropped the selection.
    EXPECT_TRUE(pawn->object().get<CharacterDragHandler>()->background->active());
    EXPECT_FALSE(pawn->IsInHolder());
    game.tap(square(Army::rook1));
    EXPECT_FALSE(pawn->IsInHolder()) << "a pawn may not stand on the rook's square";

    // The name is read before the drag, because the square has no character once its card is back
    // in the roster.
    const std::string first = at(0)->characterName;
    game.drag(first, "Lists");
    game.tap(name);
    EXPECT_TRUE(game.sees("Fill every square to save the army"));
    // The pawn is already selected, so this second tap sends it to the square just emptied.
    game.tap(name);
    EXPECT_EQ(at(0), pawn->GetCharacter());
    EXPECT_TRUE(pawn->IsInHolder());
}

TEST_F(ArmyEditorTest, ACardDroppedWhereNothingTakesItGoesBackWithItsLook) {
    Game& game = open();
    const Ref<CharacterDisplay> spare = rosterCard(Characters::Role::Knight);
    const Character* pawn = at(0);
    // Formation is no place for a card, and square 0 belongs to a pawn and refuses the knight.
    // Both drops must end the same way.
    for (const std::string& target : {std::string("Formation"), square(0)}) {
        game.drag(spare->GetCharacter()->characterName, target);
        EXPECT_FALSE(spare->IsInHolder()) << target;
        EXPECT_TRUE(spare->nameText->object().active()) << "a list entry again, after " << target;
        // Exactly one entry: the failed drop neither lost the card nor listed it twice.
        EXPECT_EQ(std::ranges::count(editor->freeCharactersDisplay, spare), 1);
    }
    game.drag(pawn->characterName, "Chosen");
    EXPECT_EQ(at(0), pawn);
    const Ref<CharacterDisplay> inSquare = editor->curCharacters.at(0)->currentCharacterDisplay;
    // A card in a square hides its name while a roster entry shows it, so the look tells whether
    // the card was restored for the right place.
    EXPECT_TRUE(inSquare->IsInHolder() && !inSquare->nameText->object().active());
}

TEST_F(ArmyEditorTest, ATapOnAnEmptySquareNarrowsTheRosterToItsRoleAndASecondFillsIt) {
    Game& game = open();
    const Character* knight = at(Army::knight1);
    game.drag(knight->characterName, "Lists");
    // The first tap on the empty square filters the roster by the square's role.
    game.tap(square(Army::knight1));
    for (const auto& card : editor->freeCharactersDisplay)
        EXPECT_EQ(card->object().active(), card->GetRole() == Characters::Role::Knight);
    // Proves that something was hidden; a roster made up of knights alone would pass the loop
    // above without any filtering.
    EXPECT_LT(shownInRoster().size(), editor->freeCharactersDisplay.size());
    game.tap(square(Army::knight1));
    // Filling the square also lifts the filter, so all remaining cards show again.
    EXPECT_EQ(shownInRoster().size(), editor->freeCharactersDisplay.size());
    ASSERT_TRUE(at(Army::knight1));
    EXPECT_EQ(at(Army::knight1)->characterRole, Characters::Role::Knight);
}

TEST_F(ArmyEditorTest, FiltersPassOnlyWhatMatchesEveryChoice) {
    open();
    const auto& roster = editor->freeCharactersDisplay;
    // Level 7 passes the minimum of 5 and fails the maximum of 6, so this card must show in one
    // level case and vanish in the other.
    roster.back()->GetCharacter()->characterProgress.Level = 7;
    // Choices are numbered one above the enum value: the class case adds 1, and weaponIndex 1
    // stands for Weapon{}, whose value is 0. The final empty filter must bring back the cards
    // hidden by the case before it.
    const struct {
        CardFilter filter;
        std::function<bool(const Character&)> shows;
    } cases[] = {
        {{.roleIndex = 1}, [](const Character& c) { return c.characterRole == Characters::Role::Pawn; }},
        {{.minLevel = 5}, [](const Character& c) { return c.characterProgress.Level >= 5; }},
        {{.maxLevel = 6}, [](const Character& c) { return c.characterProgress.Level <= 6; }},
        {{.classIndex = static_cast<int>(Characters::Class::KNIGHT_Ninja) + 1},
         [](const Character& c) { return c.characterClass == Characters::Class::KNIGHT_Ninja; }},
        {{.weaponIndex = 1}, [](const Character& c) { return c.characterWeapon == Characters::Weapon{}; }},
        {{}, [](const Character&) { return true; }},
    };
    for (const auto& test : cases) {
        editor->ApplyFreeCharactersFilter(test.filter);
        for (const auto& card : roster)
            EXPECT_EQ(card->object().active(), test.shows(*card->GetCharacter()))
                << card->GetCharacter()->characterName;
    }
    // The level was changed on the character directly, so the card has to be set up again before
    // its text can show it.
    roster.back()->SetupCharacterDisplay(*roster.back()->GetCharacter());
    EXPECT_EQ(roster.back()->levelText->text, "LEVEL: 7");
}

TEST_F(ArmyEditorTest, HiringMovesTheRecruitIntoTheRosterAndSaysSoOnce) {
    Game& game = open();
    int added = 0;
    PlayerData::CharacterAdded.add(editor, [&] { ++added; });
    game.tap("Recruit");
    // Keeps the character rather than the card, since hiring takes the card out of this list.
    const Character* recruit = editor->charactersToBuyDisplay.front()->GetCharacter();
    game.tap(recruit->characterName);
    // Cancel and the popup's Close are two ways out, and neither may hire or announce anything.
    game.tap("Cancel");
    game.tap(recruit->characterName);
    game.tap("Recruit popup/Close");
    EXPECT_FALSE(game.sees("Take this warrior into your roster?"));
    EXPECT_EQ(added, 0);
    game.tap(recruit->characterName);
    game.tap("Hire");
    // The two abandoned attempts must not add to the count when the third goes through.
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(std::ranges::none_of(editor->charactersToBuyDisplay,
                                     [&](const auto& card) { return card->GetCharacter() == recruit; }));
    game.tap("Roster");
    EXPECT_TRUE(game.sees(recruit->characterName));
}

} // namespace
} // namespace kestrava
