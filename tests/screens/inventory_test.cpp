// The inventory screen worked by pointer: putting on, taking off, the two hands of a two-handed weapon, the item
// window.
#include "driver/battle.h"
#include "driver/journey.h"
#include "driver/seeded_profile.h"
#include "platform/core/scene_object.h"
#include "player/character.h"
#include "player/items_service.h"
#include "player/player_data.h"
#include "screens/army_controller.h"
#include "screens/character_panel.h"
#include "screens/item_window_controller.h"
#include "screens/stat_view.h"
#include "screens/ui_equipment_slot.h"
#include "screens/ui_inventory_controller.h"
#include "screens/ui_item.h"
#include "shell/main_menu_panel_switcher.h"

#include <fmt/core.h>

#include <algorithm>

namespace kestrava {
namespace {

// The tests move items by pointer between cards and named widgets, then check both sides of the
// move: what the widget holds and what ItemsService still lists in the inventory. open() picks one
// of the army's characters and must run before the helpers, which read inventory. The helpers look
// again at each call, so they can be used before and after a drag. The test at the end starts a
// battle instead and opens the page of an opponent's piece, whose equipment comes from defaults or
// from EnemyData::EquipmentMap.
class InventoryTest : public Journey {
protected:
    // The inventory of the army's character at that place.
    Game& open(int place) {
        // The account has to be in the data folder before the game starts, and the army can be
        // read only after that. at() throws if there is no character at that place.
        seedAccount(dataFolder.path());
        Game& game = start();
        character = PlayerData::Army->GetCharacters().at(static_cast<std::size_t>(place));
        game.tap("Army");
        // Chooses the character by its name, so that the page belongs to the one the test will ask
        // ItemsService about.
        game.tap(character->characterName);
        game.tap("Character");
        game.tap("Inventory");
        inventory = findComponent<UiInventoryController>();
        return game;
    }

    Ref<UiEquipmentSlot> widget(const std::string& name) const {
        // Widgets out of sight are passed over, so a name finds the one the player sees. When none
        // matches it throws, because a null or empty answer would look like an empty slot.
        for (const auto& slot : inventory->equipmentSlots) {
            if (slot->object().name == name && slot->object().activeInScene()) return slot;
        }
        throw GameError("no widget " + name);
    }
    // An empty slot gives an empty string, which lets the tests compare titles without looking at
    // a null item.
    std::string worn(const std::string& widgetName) const {
        const ItemPtr& item = widget(widgetName)->EquippedItem();
        return item ? item->title : "";
    }
    bool inInventory(const std::string& title) const {
        // Asks the service, not the screen. Together with game.sees this catches an item that has
        // moved in the data while its card has not.
        const ItemList items = ItemsService::Instance->GetInventoryItems();
        return std::ranges::any_of(items, [&](const ItemPtr& item) { return item->title == title; });
    }

    Character* character = nullptr;
    Ref<UiInventoryController> inventory;
};

constexpr int king = Army::king;
// The place of a character who can wear the two-handed weapons that these tests use.
constexpr int rook = 8;

TEST_F(InventoryTest, AMarketHelmetGoesOnAndComesOffAndTheDefaultCannotBeDraggedOut) {
    Game& game = open(king);
    const std::string defaultHelmet = worn("Helmet slot");
    // Were the slot empty, the comparisons below would hold even if the default had gone.
    ASSERT_NE(defaultHelmet, "");
    game.drag("Helmet slot", "Item list");
    EXPECT_EQ(worn("Helmet slot"), defaultHelmet);

    game.drag("Sun Kabuto", "Helmet slot");
    EXPECT_EQ(worn("Helmet slot"), "Sun Kabuto");
    EXPECT_FALSE(inInventory("Sun Kabuto"));
    EXPECT_FALSE(game.sees("Sun Kabuto"));
    // A plain point on the screen instead of a widget. Taking off a market item needs no target,
    // and the default helmet returns to the slot, so it is never left bare.
    game.drag("Helmet slot", "640,40"); // anywhere at all
    EXPECT_EQ(worn("Helmet slot"), defaultHelmet);
    EXPECT_TRUE(inInventory("Sun Kabuto"));
    EXPECT_TRUE(game.sees("Sun Kabuto"));
}

TEST_F(InventoryTest, ACardDroppedOnAWornMarketItemSendsThatItemBack) {
    Game& game = open(king);
    game.drag("Sunfire", "Weapon slot");
    EXPECT_EQ(worn("Weapon slot"), "Sunfire");
    // Sunfire is a market item, not a default, so it must go back to the inventory and not vanish
    // when another takes its place.
    game.drag("Dragon Sovereign", "Weapon slot");
    EXPECT_EQ(worn("Weapon slot"), "Dragon Sovereign");
    EXPECT_TRUE(inInventory("Sunfire"));
    EXPECT_FALSE(inInventory("Dragon Sovereign"));
}

TEST_F(InventoryTest, AnItemDroppedOnAWidgetOfAnotherTypeIsRefusedAndNothingChanges) {
    Game& game = open(king);
    // The whole list is compared, so an item that was wrongly taken off any other slot would show
    // up too, not just a wrong helmet.
    const ItemList before = ItemsService::Instance->GetEquippedItems(character);
    for (const char* other : {"Armor slot", "Ring slot", "Weapon slot"}) {
        game.drag("Sun Kabuto", other);
        EXPECT_EQ(ItemsService::Instance->GetEquippedItems(character), before) << other;
        EXPECT_TRUE(inInventory("Sun Kabuto"));
    }
}

TEST_F(InventoryTest, ATwoHandedWeaponTakesBothHandsAndFreesTheSecondWhenItComesOff) {
    Game& game = open(rook);
    EXPECT_FALSE(widget("Off hand slot")->IsBlocked());
    game.drag("Gate Breaker", "Weapon slot");
    EXPECT_EQ(worn("Weapon slot"), "Gate Breaker");
    // One weapon fills both widgets. The main hand holds it and the off hand only mirrors it,
    // which is what being blocked means here.
    EXPECT_EQ(worn("Off hand slot"), "Gate Breaker");
    EXPECT_TRUE(widget("Off hand slot")->IsBlocked());
    EXPECT_TRUE(widget("Off hand slot")->blockIcon->activeInScene());
    game.drag("Off hand slot", "Item list"); // the blocked hand lets nothing go
    EXPECT_EQ(worn("Weapon slot"), "Gate Breaker");

    game.drag("Weapon slot", "Item list");
    EXPECT_TRUE(inInventory("Gate Breaker"));
    // The off hand has no default to fall back on, so once the weapon leaves it is truly empty and
    // open again.
    EXPECT_EQ(worn("Off hand slot"), "");
    EXPECT_FALSE(widget("Off hand slot")->IsBlocked());
    EXPECT_FALSE(widget("Off hand slot")->blockIcon->activeInScene());
}

// The off hand holds only the other half of a two-handed weapon: a one-handed one would go into the main hand.
TEST_F(InventoryTest, TheOffHandLightsForAndTakesOnlyATwoHandedWeaponAndNeverEmptiesTheMainHand) {
    Game& game = open(king);
    // A market weapon goes into the main hand first, so that there is something to lose if the
    // drop on the off hand went wrong.
    game.drag("Sunfire", "Weapon slot");
    // Green means that at most a default would come off, red that a market item would be sent
    // back. An empty string means the item has no place there.
    const auto lit = [&](const std::string& name) {
        const Ref<UiEquipmentSlot> slot = widget(name);
        return slot->greenBorders->active() ? "green" : slot->redBorders->active() ? "red" : "";
    };
    // Press, move and release are done one by one, because the colours can be read only while the
    // item is still held.
    game.press("Dragon Sovereign");
    game.moveTo("Off hand slot");
    EXPECT_STREQ(lit("Off hand slot"), "");
    // The main hand lights up even though the pointer is over the off hand, since that is where
    // the weapon could go. It is red because Sunfire would have to leave.
    EXPECT_STREQ(lit("Weapon slot"), "red");
    game.release();
    EXPECT_STREQ(lit("Weapon slot"), "");
    EXPECT_EQ(worn("Weapon slot"), "Sunfire");
    EXPECT_EQ(worn("Off hand slot"), "");
    EXPECT_TRUE(inInventory("Dragon Sovereign"));
    EXPECT_FALSE(inInventory("Sunfire"));
}

TEST_F(InventoryTest, ATwoHandedWeaponDroppedOnTheOffHandTakesBothHandsAndSaysSoBeforehand) {
    Game& game = open(rook);
    const auto lit = [&](const std::string& name) { return widget(name)->greenBorders->active(); };
    game.press("Gate Breaker");
    game.moveTo("Off hand slot");
    EXPECT_TRUE(lit("Off hand slot")) << "only a default weapon would come off";
    game.release();
    EXPECT_EQ(worn("Weapon slot"), "Gate Breaker");
    EXPECT_EQ(worn("Off hand slot"), "Gate Breaker");

    // Another two-handed weapon in the main hand, the off hand being blocked, sends the first back.
    game.press("Winter Moon");
    game.moveTo("Weapon slot");
    // Red, because Gate Breaker is a market weapon and would go back. The blocked hand shows no
    // colour of its own, though the new weapon will fill it as well.
    EXPECT_TRUE(widget("Weapon slot")->redBorders->active());
    EXPECT_FALSE(widget("Off hand slot")->greenBorders->active() || widget("Off hand slot")->redBorders->active());
    game.release();
    EXPECT_EQ(worn("Off hand slot"), "Winter Moon");
    EXPECT_TRUE(inInventory("Gate Breaker"));
}

TEST_F(InventoryTest, TheItemWindowShowsTheStatsOfTheLastItemOnly) {
    Game& game = open(king);
    // The window is closed at this point, so it can be found only among inactive objects too.
    const auto window = findComponent<ItemWindowController>(Include::Inactive);
    const auto lines = [&] { return window->object().getAllInTree<StatView>().size(); };
    game.doubleTap("Golden Dragon Harness");
    EXPECT_TRUE(game.sees("Golden Dragon Harness"));
    EXPECT_EQ(lines(), 3u); // Hp, Armor and Luck
    game.tap("Close");
    game.doubleTap("Sunfire");
    // Sunfire has two stats. Had the three lines of the harness stayed, there would be five.
    EXPECT_EQ(lines(), 2u);
    EXPECT_FALSE(game.sees("Golden Dragon Harness"));
    // Asked again while it shows, it still lists one item.
    const ItemPtr weapon = ItemsService::Instance->GetWeapon(character, 1);
    window->Show(weapon);
    window->Show(weapon);
    game.wait(0);
    // The expected number comes from the item itself: every primary and secondary stat once,
    // however often Show was called.
    EXPECT_EQ(lines(), weapon->PrimaryStats().size() + weapon->SecondaryStats().size());
    game.tap("Close");
    EXPECT_FALSE(window->object().activeInScene());
    game.doubleTap("Off hand slot"); // empty: nothing opens
    EXPECT_FALSE(window->object().activeInScene());
}

TEST_F(InventoryTest, AnItemOfPartsIsWornAsItsPartsAndEachPartOpensTheWholeItem) {
    Game& game = open(king);
    game.drag("Golden Dragon Harness", "Armor slot");
    // The harness is one card in the inventory but two worn items, one for each slot that it
    // covers.
    EXPECT_EQ(worn("Armor slot"), "Golden Dragon Cuirass");
    EXPECT_EQ(worn("Neck slot"), "Golden Dragon Gorget");
    EXPECT_FALSE(inInventory("Golden Dragon Harness"));
    game.doubleTap("Neck slot");
    EXPECT_TRUE(game.sees("Golden Dragon Harness"));
    game.tap("Close");

    // A part dragged off takes the whole item off with it, back to the inventory as one card.
    game.drag("Neck slot", "Item list");
    EXPECT_TRUE(inInventory("Golden Dragon Harness"));
    // Only the parts must be gone. What replaces them, a default or nothing, is left open here.
    EXPECT_NE(worn("Armor slot"), "Golden Dragon Cuirass");
    EXPECT_NE(worn("Neck slot"), "Golden Dragon Gorget");
    EXPECT_TRUE(game.sees("Golden Dragon Harness"));
    // Checks the whole character, so a part left behind in some other slot would be found as well.
    for (const ItemPtr& item : ItemsService::Instance->GetEquippedItems(character)) EXPECT_FALSE(item->isPart);
}

TEST_F(InventoryTest, ACardShowsAtMostThreeStatLines) {
    open(king);
    for (const auto& card : findComponents<UiItem>()) {
        const Item& item = *card->Item();
        const std::size_t stats = item.PrimaryStats().size() + item.SecondaryStats().size();
        // The harness with its three stats fills the card, Sunfire shows two lines, and an item
        // with five would still show three. The type is spelt out because std::min takes two
        // arguments of the same type.
        EXPECT_EQ(card->statsGroup->childCount(), std::min<std::size_t>(stats, 3)) << item.title;
    }
}

TEST_F(InventoryTest, ClosingOnTheSecondSetReturnsToTheFirstAndSaysSo) {
    Game& game = open(king);
    std::vector<int> sets;
    // Records each event in order. Going to the stats page puts the first set back, which both
    // hands announce: 2 from the tap, then 1 twice. The second tap on the same set adds nothing.
    inventory->weaponSwitched.add([&](Character*, int set) { sets.push_back(set); });
    game.tap("Weapon set 2");
    game.tap("Weapon set 2"); // already shown: nothing is raised
    EXPECT_EQ(inventory->WeaponIndex(), 2);
    game.tap("Stats");
    EXPECT_EQ(inventory->WeaponIndex(), 1);
    EXPECT_EQ(sets, (std::vector{2, 1, 1})) << "once for each of the two hands";
}

using OpponentInventoryJourney = Journey;

TEST_F(OpponentInventoryJourney, AnOpponentsPieceShowsWhatItsFigureWearsAndNoneOfThisDevicesCards) {
    Game& game = start(openBattle());
    // This device plays White, so the piece on e7 belongs to the opponent.
    beginBattle(game, "White");
    game.tap("e7");
    const Ref<CharacterPanel> panel = findComponent<CharacterPanel>(Include::Inactive);
    Character* enemy = panel->_curCharacter;
    ASSERT_TRUE(enemy);
    // This device dressed that character once, for an account of the other clan.
    ItemsService& items = *ItemsService::Instance;
    ItemPtr helmet;
    // Looks for a helmet that this character could wear; if several fit, the last one is kept. One
    // that does not fit would prove nothing.
    for (const ItemPtr& item : items.GetInventoryItems()) {
        if (item->slot == EItemSlot::Helmet && item->fits(enemy->characterClass, enemy->characterClan)) helmet = item;
    }
    ASSERT_TRUE(helmet);
    items.DefaultEquip(enemy);
    // Frees the slot before the helmet goes in. After EquipItem this device's own records say that
    // the piece wears the market helmet, which is just what the page must not show.
    for (const ItemPtr& worn : items.GetEquippedItems(enemy)) {
        if (worn->slot1 == helmet->slot1) items.TryUnequipItem(worn, enemy);
    }
    items.EquipItem(helmet, enemy);

    game.tap("Character");
    game.tap("Inventory");
    // Gives a null item both when the slot is empty and when there is no such widget, so the
    // ASSERT after it covers both.
    const auto helmetShown = [] {
        for (const auto& widget : findComponents<UiEquipmentSlot>()) {
            if (widget->object().name == "Helmet slot") return widget->EquippedItem();
        }
        return ItemPtr{};
    };
    ASSERT_TRUE(helmetShown());
    EXPECT_TRUE(items.IsDefault(*helmetShown())) << "the engine's pieces wear their defaults";
    EXPECT_TRUE(std::ranges::none_of(findComponents<UiItem>(),
                                     [](const auto& card) { return card->object().activeInScene(); }));
    EXPECT_TRUE(game.sees(UiInventoryController::opponentsStores));

    // An online opponent's pieces wear what its own equipment map says.
    EnemyData::EquipmentMap = items.DeserializeEquipmentMap(
        fmt::format(R"({{"{}":{{"{}":{{"type":2,"index":1}}}}}})", enemy->index, helmet->ID));
    // The map has to be set before the character is chosen again as an Enemy. Going to the stats
    // and back then fills the inventory page anew.
    panel->ChooseCharacter(enemy, PlayerType::Enemy);
    game.tap("Stats");
    game.tap("Inventory");
    ASSERT_TRUE(helmetShown());
    EXPECT_EQ(helmetShown()->title, helmet->title);
    EXPECT_TRUE(std::ranges::none_of(findComponents<UiEquipmentSlot>(), [](const auto& widget) {
        return widget->slot.type == EItemSlot::Weapon && widget->EquippedItem();
    })) << "its map gives it no weapon";
    // The map is static and would outlive this test, so it is cleared for those that follow.
    EnemyData::EquipmentMap.reset();
}

} // namespace
} // namespace kestrava
