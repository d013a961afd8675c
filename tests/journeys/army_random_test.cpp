// Seeded runs of random taps and drags over the army editor and the inventory, some of them cut short by the screen
// closing or being rebuilt. Whatever happens, every owned character and every item is in exactly one place.
#include "driver/journey.h"
#include "driver/seeded_profile.h"
#include "platform/core/scene_object.h"
#include "player/character.h"
#include "player/items_service.h"
#include "player/player_data.h"
#include "screens/army_controller.h"
#include "screens/character_display.h"
#include "screens/character_drop_holder.h"
#include "screens/character_panel.h"
#include "screens/ui_equipment_slot.h"
#include "screens/ui_inventory_controller.h"
#include "screens/ui_item.h"
#include "shell/main_menu_panel_switcher.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <set>

namespace kestrava {
namespace {

// Plays random gestures, and keeps the last of them for the message of a failure.
class RandomPlayer {
public:
    // A fixed seed makes the same draws on every run of the same build, so a failing run can be
    // repeated. Adding or removing a draw changes all the choices after it.
    RandomPlayer(Game& game, unsigned seed) : game(game), draws(seed) {}

    // The list must not be empty: size() - 1 would wrap around to a huge index. The result refers
    // into the list, so a pick from a temporary has to be copied or used within the same
    // expression.
    template <class List>
    const auto& pick(const List& list) {
        return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(draws)];
    }
    bool chance(double odds) { return std::bernoulli_distribution(odds)(draws); }

    // A gesture on a target that is not on screen is simply not made.
    void play(const std::string& step, const std::function<void()>& gesture) {
        // Logged before the gesture is made, so that the step that breaks something is in the
        // message too. The oldest steps go once there are more than 12.
        log.push_back(step);
        if (log.size() > 12) log.erase(log.begin());
        try {
            gesture();
            ++made;
        } catch (const GameError&) {
            // The gesture may have failed between press and release. Without this the next one
            // would start with a card still in hand.
            game.release();
            ++missed;
        }
    }
    // Cut short: the screen closes or is rebuilt while a card is carried, and only then is it let go.
    void carryAndClose(const std::string& card, const std::string& over, SceneObject& screen) {
        // If the press or the move throws, the screen is left as it is and play() lets go of the
        // pointer.
        game.press(card);
        game.moveTo(over);
        if (chance(0.5)) {
            game.key("Escape");
        } else {
            // Switching the screen off and on again within the gesture stands for a rebuild, while
            // the card is still carried.
            screen.setActive(false);
            screen.setActive(true);
        }
        // The release must come last: the drop then reaches a screen that has closed or been
        // rebuilt since the card was picked up.
        game.release();
    }
    std::string lastSteps() const {
        std::string all;
        for (const std::string& step : log) all += step + "\n";
        return all;
    }

    Game& game;
    int made = 0, missed = 0;

private:
    std::mt19937 draws;
    std::vector<std::string> log;
};

std::string square(int place) {
    return "Square " + std::to_string(place + 1);
}

// Every owned character has one card, which stands in the roster or in one square; the saved army is whole.
void expectEachCharacterInOnePlace(Ref<ArmyController> editor, const std::string& steps) {
    SCOPED_TRACE(steps);
    const std::vector<Character*>& owned = PlayerData::Account->AvailableCharacters;
    // A set drops repeated pointers, so its size equals the list's just when nobody is listed
    // twice.
    EXPECT_EQ(std::set(owned.begin(), owned.end()).size(), owned.size()) << "an owned character is listed twice";
    const std::vector<Character*> army = PlayerData::Army->GetCharacters();
    EXPECT_EQ(std::set(army.begin(), army.end()).size(), std::size_t{Army::size});
    for (Character* soldier : army) EXPECT_EQ(std::ranges::count(owned, soldier), 1) << soldier->characterName;
    // The account and the saved army must hold at any time, but the cards are compared only while
    // the editor is on screen.
    if (!editor->object().activeInScene()) return;

    for (Character* character : owned) {
        int cards = 0, places = 0;
        // Inactive cards are counted too, because a filter hides roster cards without taking them
        // out of the roster.
        for (const auto& card : editor->object().getAllInTree<CharacterDisplay>(Include::Inactive)) {
            if (card->character != character || std::ranges::count(editor->charactersToBuyDisplay, card)) continue;
            ++cards;
            // A card in place hangs under the roster or under a square's role holder. Any other
            // parent means that a cut-off drag never put it back.
            EXPECT_TRUE(card->object().parent() == editor->freeCharactersHolder ||
                        card->object().parent()->get<ArmyRoleHolder>())
                << character->characterName << " was left in mid-air";
        }
        // The cards above were counted in the scene tree, the places here in the editor's own
        // lists. Each must come to 1, so a card that one side has forgotten shows up.
        places += static_cast<int>(std::ranges::count_if(
            editor->freeCharactersDisplay, [&](const auto& card) { return card && card->character == character; }));
        for (const auto& holder : editor->curCharacters) places += holder->GetCharacter() == character;
        EXPECT_EQ(cards, 1) << character->characterName;
        EXPECT_EQ(places, 1) << character->characterName;
    }
}

// Every market item is in the inventory or worn by one character, and shows on at most one card.
void expectEachItemInOnePlace(const std::string& steps) {
    SCOPED_TRACE(steps);
    const ItemsService& items = *ItemsService::Instance;
    const ItemList inventory = items.GetInventoryItems();
    for (const ItemPtr& item : items.GetAllItems()) {
        if (items.IsDefault(*item)) continue;
        int places = static_cast<int>(std::ranges::count(inventory, item));
        for (const auto& [character, worn] : items.EquipmentMap()) {
            // Worn items are compared by their parent, and any_of adds at most 1 for each
            // character: several worn pieces of one market item on the same warrior are one place,
            // while two wearers make 2 and fail.
            places += std::ranges::any_of(worn, [&](const ItemPtr& on) { return items.GetItemParent(on) == item; });
        }
        EXPECT_EQ(places, 1) << item->title;
        // No card at all is allowed, since an item may be worn by a warrior who is not on screen.
        const auto cards = findComponents<UiItem>();
        EXPECT_LE(std::ranges::count_if(cards, [&](const auto& card) { return card->Item() == item; }), 1)
            << item->title;
    }
}

// Of those names, the ones that a player can see (or scroll to) now.
std::vector<std::string> inSight(Game& game, const std::vector<std::string>& names) {
    const std::string seen = game.see();
    std::vector<std::string> shown;
    for (const std::string& name : names) {
        // The closing bracket, quote or bar belongs to the match: a search for "Square 1" must not
        // be satisfied by "Square 12".
        if (seen.find("[" + name + "]") != std::string::npos || seen.find("\"" + name + "\"") != std::string::npos ||
            seen.find("\"" + name + " | ") != std::string::npos)
            shown.push_back(name);
    }
    // With nothing in sight all names are returned, so that pick() has something to draw from. The
    // gesture may then simply miss.
    return shown.empty() ? names : shown;
}

// Closes what a gesture cut short may have left open, as a player would.
void tidy(RandomPlayer& player, Ref<ArmyController> editor) {
    const Ref<SceneObject> filter = findObject("Filter popup");
    const bool filtering = filter && filter->activeInScene();
    const bool hiring = editor->areYouSureToBuyPopup->activeInScene();
    const bool leaving = editor->saveChangesPopup->activeInScene();
    // Leaves early so that a turn with nothing to close adds no step to the log and does not raise
    // the count of gestures made.
    if (!filtering && !hiring && !leaving) return;
    player.play("tidy", [&] {
        if (filtering) player.game.tap("Filter popup/Close");
        if (hiring) player.game.tap("Cancel");
        if (leaving) player.game.tap("Don't save");
    });
}

using RandomArmyJourney = Journey;

TEST_F(RandomArmyJourney, RandomTapsAndDragsOverTheArmyEditorLoseAndDoubleNobody) {
    seedAccount(dataFolder.path());
    Game& game = start();
    // The game starts on the menu with the editor still closed, hence the search among inactive
    // objects.
    const auto editor = findComponent<ArmyController>(Include::Inactive);
    RandomPlayer player(game, 20261229);
    game.tap("Army");

    std::vector<std::string> places{"Lists", "Roster", "Recruit", "Formation", "640,700"};
    for (int place = 0; place < Army::size; ++place) places.push_back(square(place));
    std::vector<std::string> names;
    for (Character* character : editor->GetAllCharacters(PlayerData::ColorIndex))
        names.push_back(character->characterName);

    // Counts the cards that arrive in squares. The checks would pass just as well if nothing ever
    // moved, so the end of the test asks for a minimum.
    int moves = 0;
    for (const auto& square : editor->curCharacters)
        square->object().get<CharacterDropHolder>()->OnMoveToHolder.add([&] { ++moves; });
    for (int turn = 0; turn < 160; ++turn) {
        // Popups go first: one left open by the turn before would stand in the way of this turn's
        // gesture.
        tidy(player, editor);
        if (!editor->object().activeInScene()) player.play("open", [&] { game.tap("Army"); });
        // Copied, because inSight() returns a temporary list; places outlives the turn, so a
        // reference is enough there.
        const std::string name = player.pick(inSight(game, names));
        const std::string& place = player.pick(places);
        // The kinds take turns rather than being drawn, so a full run of 160 turns has 20 of each,
        // and 40 plain drags.
        switch (turn % 8) {
        case 0:
        case 1: player.play(fmt::format("drag {} to {}", name, place), [&] { game.drag(name, place); }); break;
        case 2: player.play("tap " + name, [&] { game.tap(name); }); break;
        case 3: player.play("tap " + place, [&] { game.tap(place); }); break;
        case 4:
            player.play(fmt::format("carry {} over {} and close", name, place),
                        [&] { player.carryAndClose(name, place, editor->object()); });
            break;
        case 5:
            player.play("filter", [&] {
                game.tap("Filter");
                game.tap("Role");
                game.tap(player.pick(std::vector<std::string>{"Option list/Any", "Option list/PAWN",
                                                              "Option list/KNIGHT", "Option list/KING"}));
                // An applied filter stays on for the following turns, so drags and saves are also
                // tried with part of the roster hidden.
                game.tap(player.chance(0.7) ? "Apply" : "Clear");
            });
            break;
        case 6:
            player.play("recruit", [&] {
                game.tap("Recruit");
                std::vector<std::string> recruits;
                for (const auto& card : editor->charactersToBuyDisplay) recruits.push_back(card->object().name);
                // pick() cannot draw from an empty list, and the buy list runs out once everyone
                // has been hired.
                if (recruits.empty()) return;
                game.tap(player.pick(recruits));
                game.tap(player.chance(0.8) ? "Hire" : "Cancel");
                // Goes back to the roster, so that the next turns find the owned characters' cards
                // there.
                game.tap("Roster");
            });
            break;
        case 7:
            player.play("save or leave", [&] {
                if (player.chance(0.5)) return game.tap("Save army");
                game.tap("Back");
                if (editor->saveChangesPopup->activeInScene()) game.tap(player.chance(0.5) ? "Save" : "Don't save");
            });
            break;
        }
        expectEachCharacterInOnePlace(editor, player.lastSteps());
        // Stops at the first failure, while the logged steps still lead up to it.
        if (HasFailure()) break;
    }
    // Fewer than one gesture in five may miss: 128 made against 32 missed would already fail, as 4
    // * 32 is 128.
    EXPECT_GT(player.made, 4 * player.missed) << "most gestures should find their targets";
    EXPECT_GT(moves, 40) << "the run moved cards into squares";
}

TEST_F(RandomArmyJourney, RandomDragsOverTheInventoryLoseAndDoubleNoItem) {
    seedAccount(dataFolder.path());
    Game& game = start();
    const auto editor = findComponent<ArmyController>(Include::Inactive);
    const auto inventory = findComponent<UiInventoryController>(Include::Inactive);
    RandomPlayer player(game, 1229);
    std::vector<std::string> warriors;
    for (Character* character : PlayerData::Army->GetCharacters()) warriors.push_back(character->characterName);
    // Expects the editor on screen. Its taps may throw, so it is called inside play().
    const auto chooseWarrior = [&] {
        game.tap(player.pick(warriors));
        game.tap("Character");
        game.tap("Inventory");
    };

    std::vector<std::string> places{"Item list", "Equipment", "640,40"};
    std::vector<std::string> widgets;
    for (const auto& widget : inventory->equipmentSlots) widgets.push_back(widget->object().name);
    places.insert(places.end(), widgets.begin(), widgets.end());
    const auto cardTitles = [] {
        std::vector<std::string> titles;
        for (const auto& card : findComponents<UiItem>()) titles.push_back(card->object().name);
        return titles;
    };

    // Changes of the weapon set count along with items put on and taken off.
    int changes = 0;
    inventory->weaponSwitched.add([&](Character*, int) { ++changes; });
    ItemsService::Instance->equipped.add([&](Character*, const ItemPtr&) { ++changes; });
    ItemsService::Instance->unequipped.add([&](Character*, const ItemPtr&) { ++changes; });
    for (int turn = 0; turn < 160; ++turn) {
        tidy(player, editor);
        if (!inventory->object().activeInScene()) {
            player.play("open", [&] {
                // From the menu the way leads through Army, from another tab of the character
                // screen through Back; both end in the editor, where a warrior can be chosen.
                if (!editor->object().activeInScene()) game.tap(game.sees("Army") ? "Army" : "Back");
                chooseWarrior();
            });
        }
        std::vector<std::string> titles = cardTitles();
        // Without any card the list itself is dragged, since pick() needs at least one title.
        const std::string title = titles.empty() ? "Item list" : player.pick(titles);
        const std::string widget = player.pick(inSight(game, widgets));
        const std::string& place = player.pick(places);
        // A full run gives the first six kinds 23 turns each and the last 22, as 160 is 22 * 7 +
        // 6.
        switch (turn % 7) {
        case 0:
        case 1: {
            // Mostly to a widget where the item could go, else anywhere.
            std::vector<std::string> fitting;
            // Collects the widgets whose slot type is that of the item. Blind drags would seldom
            // hit one, and the run would equip too little to test anything.
            for (const auto& card : findComponents<UiItem>()) {
                if (card->object().name != title) continue;
                for (const auto& slot : inventory->equipmentSlots) {
                    if (slot->slot.type == card->Item()->slot) fitting.push_back(slot->object().name);
                }
            }
            // Where a fitting widget exists it is taken seven times in ten; the other drags go to
            // a widget drawn at random and try the refusals too.
            const std::string to = !fitting.empty() && player.chance(0.7) ? player.pick(fitting) : widget;
            player.play(fmt::format("drag {} to {}", title, to), [&] { game.drag(title, to); });
            break;
        }
        case 2: player.play(fmt::format("drag {} to {}", widget, place), [&] { game.drag(widget, place); }); break;
        case 3:
            player.play("double tap", [&] {
                game.doubleTap(player.chance(0.5) ? title : widget);
                // If the double tap opened nothing, there is no Close to tap and the step counts
                // as missed.
                game.tap("Close");
            });
            break;
        case 4:
            player.play("switch set", [&] { game.tap(player.chance(0.5) ? "Weapon set 1" : "Weapon set 2"); });
            break;
        case 5:
            player.play("carry and close",
                        [&] { player.carryAndClose(player.chance(0.5) ? title : widget, place, inventory->object()); });
            break;
        case 6:
            player.play("another warrior", [&] {
                // Back leads to the editor, which chooseWarrior needs; the warrior drawn may be
                // the same one again.
                game.tap("Back");
                chooseWarrior();
            });
            break;
        }
        expectEachItemInOnePlace(player.lastSteps());
        if (HasFailure()) break;
    }
    EXPECT_GT(player.made, 4 * player.missed) << "most gestures should find their targets";
    EXPECT_GT(changes, 10) << "the run put on and took off items";
}

} // namespace
} // namespace kestrava
