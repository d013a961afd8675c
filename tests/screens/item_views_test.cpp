// The small views of items: a stat line, the weapon-set buttons and the resource tiles.
#include "driver/journey.h"
#include "driver/seeded_profile.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/game_resource_element.h"
#include "screens/stat_view.h"
#include "screens/ui_equipment_slot.h"
#include "screens/ui_equipment_weapon.h"
#include "support/scene_test.h"

namespace kestrava {
namespace {

using ItemViewTest = SceneTest;

TEST_F(ItemViewTest, AStatLineWritesItsValueWithTheFewestDigits) {
    const Ref<StatView> line = make<StatView>("Stat");
    line->title = SceneObject::create("Title")->add<Text>();
    line->value = SceneObject::create("Value")->add<Text>();
    // Red and blue differ, so a line that took the wrong one of the two colours is noticed.
    line->primaryColor = Color(1, 0, 0, 1);
    line->secondaryColor = Color(0, 0, 1, 1);
    step();
    // A whole number gets no decimal point, 1.25 keeps both digits, and 2.5 gets no zero after it.
    // 0.1f cannot be held exactly as a float, and must still be written as 0.1.
    const std::tuple<EStat, float, bool, const char*, const char*> cases[] = {
        {EStat::Hp, 3, true, "Hp", "3"},
        {EStat::Strength, 1.25f, false, "Strength", "1.25"},
        {EStat::Luck, 2.5f, true, "Luck", "2.5"},
        {EStat::Armor, 0.1f, false, "Armor", "0.1"},
    };
    for (const auto& [stat, value, primary, title, written] : cases) {
        line->Generate({stat, value}, primary);
        EXPECT_EQ(line->title->text, title);
        EXPECT_EQ(line->value->text, written);
        EXPECT_EQ(line->value->color, primary ? line->primaryColor : line->secondaryColor) << title;
        // Title and value share one colour, so the kind of stat can be read from either.
        EXPECT_EQ(line->title->color, line->value->color);
    }
}

// Opens the inventory page inside a running game, for views that need the real screen around them.
// It goes with the character shown first and picks none itself.
class ItemViewJourney : public Journey {
protected:
    // A seeded account's first character, on its inventory page.
    Game& openInventory() {
        seedAccount(dataFolder.path());
        Game& game = start();
        game.tap("Army");
        game.tap("Character");
        game.tap("Inventory");
        return game;
    }
};

TEST_F(ItemViewJourney, TheSetButtonsMarkTheSetShownInVermilionAndOnlyAChangeIsRaised) {
    Game& game = openInventory();
    const auto weapons = findComponents<UiEquipmentWeapon>();
    // One for each hand. Each has its own switcher, and the two must agree on the set.
    ASSERT_EQ(weapons.size(), 2u);
    const Ref<WeaponSlotSwitcher> switcher = weapons[0]->switcher;
    std::vector<int> raised;
    // Listens from here on, so the list holds only what the taps and calls below bring about.
    switcher->switched.add([&](int set) { raised.push_back(set); });
    const Color grey(0.5f, 0.5f, 0.5f, 1);
    const auto shade = [](Ref<Button> button) { return button->object().get<Image>()->color; };

    // Set 1 is already showing, so the tap changes nothing and raises nothing. Its button is grey
    // and its mark is on, which is how the chosen set looks.
    game.tap("Weapon set 1");
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(shade(switcher->button1), grey);
    EXPECT_TRUE(switcher->chosenMark1->active() && !switcher->chosenMark2->active());
    // Switching by a call changes the buttons, the marks and the visible slot but raises no event.
    // Only a tap that changes the set does, as the list {1} shows further down.
    weapons[0]->SwitchWeapon(2);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(shade(switcher->button2), grey);
    EXPECT_EQ(shade(switcher->button1), Color(1));
    EXPECT_TRUE(switcher->chosenMark2->active() && !switcher->chosenMark1->active());
    EXPECT_FALSE(weapons[0]->slot1->object().active());
    EXPECT_TRUE(weapons[0]->slot2->object().active());
    game.tap("Weapon set 1");
    EXPECT_EQ(raised, std::vector{1});
    EXPECT_EQ(weapons[1]->switcher->Index, 1) << "the other hand follows";
}

TEST_F(ItemViewJourney, ResourceTilesShowTheirNameAndAmountInGroupsOfThree) {
    Game& game = openInventory();
    game.tap("Resources");
    const auto tiles = findComponents<GameResourceElement>();
    // Without this, a page with no tiles would pass, because the loop would check nothing.
    ASSERT_FALSE(tiles.empty());
    for (const auto& tile : tiles) {
        EXPECT_EQ(tile->titleText->text, memberName(tile->resourceType));
        EXPECT_TRUE(tile->icon->sprite) << tile->titleText->text;
    }
    EXPECT_TRUE(game.sees(tiles.front()->amountText->text));

    // A library with a single icon: asking for one it lacks gives an empty sprite and does not
    // throw, and the same goes for a background when it has none.
    ResourceSpriteLibrary library;
    library.resourceIcons.push_back({ResourceType::Iron, tiles.front()->icon->sprite});
    EXPECT_FALSE(library.GetIcon(ResourceType::Gems));
    EXPECT_EQ(library.GetIcon(ResourceType::Iron), tiles.front()->icon->sprite);
    EXPECT_FALSE(library.GetBackground(TierType::Tier4));

    // Works on a copy of a real tile, so it keeps the layout while the original keeps its amount.
    // The amount is set while the copy is being made, and after the wait the text must show it,
    // grouped from the right.
    const Ref<GameResourceElement> tile =
        tiles.front()
            ->object()
            .copy(tiles.front()->object().parent(),
                  [](SceneObject& copy) { copy.get<GameResourceElement>()->amount = 1234567; })
            ->get<GameResourceElement>();
    game.wait(0);
    EXPECT_EQ(tile->amountText->text, "1,234,567");
}

} // namespace
} // namespace kestrava
