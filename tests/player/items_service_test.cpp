/*
 * Checks how items are read from two catalogues, worn by a soldier, kept in an inventory and
 * saved. The fixture gives a service two small catalogues, one of default items and one of the
 * market, and a restart replaces it with a new service over the same data folder, so only what was
 * saved lives on. Items are read anew each time, which is why tests look them up by title after a
 * restart.
 */
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "player/character_catalogue.h"
#include "player/items_service.h"
#include "support/scene_test.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <unordered_set>

namespace kestrava {
namespace {

using testing::ElementsAre;

// The number becomes the last twelve hex digits in lower case, the form in which IDs are kept, so
// 10 ends in 00a.
std::string guid(int number) {
    return fmt::format("00000000-0000-0000-0000-{:012x}", number);
}

// The extra text goes in just before the closing brace, so it has to begin with a comma.
std::string entry(int number, const char* title, EItemSlot slot, const std::string& more = "") {
    return fmt::format(R"({{"ID":"{}","title":"{}","slot":{},"classRequired":1,"clan":3{}}})", guid(number), title,
                       int(slot), more);
}

std::string partsOf(int first, int second) {
    return fmt::format(R"(,"PartsId":["{}","{}"])", guid(first), guid(second));
}

std::vector<std::string> titles(const ItemList& items) {
    std::vector<std::string> names;
    for (const ItemPtr& item : items) names.push_back(item->title);
    return names;
}

class ItemsServiceTest : public SceneTest {
protected:
    ItemsServiceTest() { restart(); }

    void restart() {
        using enum EItemSlot;
        const std::string part = R"(,"isPart":true)";
        if (items) items->object().destroyNow();
        items = make<ItemsService>();
        items->itemDefaultDatabaseJson =
            catalogue({entry(1, "Sword", Weapon), entry(2, "Hat", Helmet), entry(3, "Clothes", Jacket, partsOf(4, 5)),
                       entry(4, "Shirt", Shirt, part), entry(5, "Pants", Pants, part)});
        items->itemMarketDatabaseJson =
            catalogue({entry(10, "Moon Blade", Weapon, R"(,"armor":5,"luck":2,"strength":1)"),
                       entry(11, "Helm", Helmet), entry(12, "Harness", Armor, partsOf(13, 14)),
                       entry(13, "Plate", Armor, part), entry(14, "Guards", Guards, part)});
        items->object().wake();
    }

    static Asset<TextAsset> catalogue(const std::vector<std::string>& entries) {
        std::string text;
        for (const std::string& one : entries) text += (text.empty() ? '[' : ',') + one;
        return std::make_shared<TextAsset>(TextAsset{"data/items", text + ']'});
    }

    ItemPtr item(const std::string& title) const {
        // Worn items are searched as well, so that a part such as Plate is found while the soldier
        // has it on. Null means that the title is in neither list.
        for (const ItemList& list : {items->GetAllItems(), items->GetEquippedItems(soldier)}) {
            const auto found = std::ranges::find(list, title, &Item::title);
            if (found != list.end()) return *found;
        }
        return {};
    }
    std::vector<std::string> worn() const { return titles(items->GetEquippedItems(soldier)); }
    std::vector<std::string> inventory() const { return titles(items->GetInventoryItems()); }
    void save() { items->startRoutine(items->SaveItems()); }

    Ref<ItemsService> items;
    Character* soldier = CharacterCatalogue::shipped().find(101);
};

TEST_F(ItemsServiceTest, AnItemDerivesItsKeysAndStats) {
    const Item& blade = *item("Moon Blade");
    EXPECT_EQ(blade.spriteKey(), "Items/Icons/PAWN_Ashigaru/Weapon/Moon_Blade.png");
    EXPECT_EQ(blade.modelKey(1), "Items/Models/PAWN_Ashigaru/Weapon/Moon_Blade_01.glb");
    EXPECT_THAT(blade.PrimaryStats(), ElementsAre(ItemStat{EStat::Armor, 5}));
    // Stats come in a fixed order: the entry names luck before strength, but strength is listed
    // first.
    EXPECT_THAT(blade.SecondaryStats(), ElementsAre(ItemStat{EStat::Strength, 1}, ItemStat{EStat::Luck, 2}));
}

TEST(ItemTest, AnEntryGivesKeysWithForwardSlashesAndUnderscoresTheFirstSetAndOnlyStatsThatAreNotZero) {
    const TextAsset file{"data/items", fmt::format("[{},{}]",
                                                   R"({"ID":"0000000A-0000-0000-0000-000000000001","title":"Straw Hat",
                                                       "slot":2,"classRequired":7,"clan":1,"armor":5,"hp":0})",
                                                   R"({"ID":"00000000-0000-0000-0000-000000000002","title":"Yari",
                                                       "slot":13,"slot1":{"type":13,"index":2},"fileSuffix":"_red"})")};
    const ItemList items = Item::readCatalogue(file);
    for (const ItemPtr& item : items) item->GeneratePath(R"(Items\Icons)", R"(My Models\Weapons)");
    const Item& hat = *items[0];
    const Item& spear = *items[1];
    EXPECT_EQ(hat.ID, "0000000a-0000-0000-0000-000000000001");
    EXPECT_EQ(hat.spriteKey(), "Items/Icons/BISHOP_Monk/Helmet/Straw_Hat.png");
    EXPECT_EQ(hat.pathToModel, "My_Models/Weapons/BISHOP_Monk/Helmet/Straw_Hat");
    EXPECT_EQ(spear.modelKey(1), "My_Models/Weapons/None/Weapon/Yari_red_01.glb");
    EXPECT_EQ(spear.modelKey(10), "My_Models/Weapons/None/Weapon/Yari_red_10.glb");
    // The entry asks for index 2, but an item from a catalogue begins in the first set.
    EXPECT_EQ(spear.slot1, Slot(EItemSlot::Weapon, 1));
    EXPECT_THAT(hat.PrimaryStats(), ElementsAre(ItemStat{EStat::Armor, 5}));
    EXPECT_TRUE(hat.SecondaryStats().empty());
    EXPECT_TRUE(spear.PrimaryStats().empty() && spear.SecondaryStats().empty());
    EXPECT_TRUE(spear.stats.empty());

    const std::unordered_set<Slot> slots{Slot(EItemSlot::Ring, 1), Slot(EItemSlot::Ring, 1), Slot(EItemSlot::Weapon, 1),
                                         Slot(EItemSlot::Weapon, 2)};
    EXPECT_EQ(slots.size(), 3u);
    EXPECT_NE(Slot(EItemSlot::Weapon, 1), Slot(EItemSlot::Weapon, 2));
}

TEST_F(ItemsServiceTest, DefaultsFillOnlyFreeSlotsAndOnlyOnce) {
    EXPECT_EQ(items->GetWeapon(soldier, 1), item("Sword"));
    // No item has been put on by a call yet, and taking one off throws; later, an item that is no
    // longer worn only gives false.
    EXPECT_THROW(items->TryUnequipItem(item("Hat"), soldier), std::logic_error);
    items->EquipItem(item("Helm"), soldier);
    items->DefaultEquip(soldier);
    items->DefaultEquip(soldier);
    // Helm already fills the helmet slot, so Hat stays out. Clothes is worn as its two parts,
    // Shirt and Pants, and the second call adds nothing.
    EXPECT_THAT(worn(), ElementsAre("Helm", "Sword", "Shirt", "Pants"));

    EXPECT_TRUE(items->TryUnequipItem(item("Helm"), soldier));
    EXPECT_FALSE(items->TryUnequipItem(item("Helm"), soldier));
    EXPECT_TRUE(items->TryUnequipItem(item("Sword"), soldier));
    items->DefaultEquip(soldier);
    // The freed slots are filled again, behind what was still worn. Default items do not show in
    // the inventory; Helm returns to its end.
    EXPECT_THAT(worn(), ElementsAre("Shirt", "Pants", "Sword", "Hat"));
    EXPECT_THAT(inventory(), ElementsAre("Moon Blade", "Harness", "Helm"));
}

TEST_F(ItemsServiceTest, AnItemOfPartsComesBackWithItsLastPart) {
    items->EquipItem(item("Harness"), soldier);
    save();
    restart();
    EXPECT_THAT(worn(), ElementsAre("Plate", "Guards"));
    items->TryUnequipItem(item("Plate"), soldier);
    // Harness is missing while one of its parts, Guards, is still worn; it comes back at the end
    // once both are off.
    EXPECT_THAT(inventory(), ElementsAre("Moon Blade", "Helm"));
    items->TryUnequipItem(item("Guards"), soldier);
    EXPECT_THAT(inventory(), ElementsAre("Moon Blade", "Helm", "Harness"));
    items->EquipItem(item("Harness"), soldier);
    EXPECT_THAT(worn(), ElementsAre("Plate", "Guards"));
}

TEST_F(ItemsServiceTest, SavedFilesKeepTheirFormAndAnOpponentsSlotsStayApart) {
    item("Moon Blade")->slot1.index = 2;
    items->EquipItem(item("Moon Blade"), soldier);
    save();
    const auto mapWith = [](int set) {
        // The map goes from character index to item ID to slot; the index in the slot is the
        // weapon set.
        return fmt::format(R"({{"101":{{"{}":{{"type":13,"index":{}}}}}}})", guid(10), set);
    };
    EXPECT_EQ(DataFolder::read("EquipmentMap"), mapWith(2));
    // The worn blade, 10, is not in this file, and Harness, 12, stands there together with its
    // parts 13 and 14.
    EXPECT_EQ(DataFolder::read("Inventory"),
              fmt::format(R"(["{}","{}","{}","{}"])", guid(11), guid(12), guid(13), guid(14)));

    restart();
    // An opponent's map is read into items of its own: here the blade is in set 1 while the
    // soldier's stays in set 2. A set of 9 is out of range, and the whole map is refused.
    EXPECT_EQ(items->DeserializeEquipmentMap(mapWith(1))->find(soldier)->front()->slot1.index, 1);
    EXPECT_EQ(items->GetWeapon(soldier, 2), item("Moon Blade"));
    EXPECT_FALSE(items->DeserializeEquipmentMap(mapWith(9)));
}

TEST_F(ItemsServiceTest, TextsNameEachItemOnceAndLeaveOutWhatTheCatalogueLacks) {
    EXPECT_FALSE(items->GetWeapon(soldier, 2));
    items->EquipItem(item("Helm"), soldier);
    // Equipping the same item again puts it on the list twice, which the text must not repeat: it
    // names the ID once, and the log tells of both.
    items->EquipItem(item("Helm"), soldier);
    const std::string helm = fmt::format(R"("{}":{{"type":2,"index":1}})", guid(11));
    EXPECT_EQ(ItemsService::SerializeEquipmentMap(items->EquipmentMap()), "{\"101\":{" + helm + "}}");
    const std::vector<Log::Line> lines = Log::recent();
    const auto warning = std::ranges::find_if(
        lines, [](const Log::Line& line) { return line.text.starts_with("⚠️ Duplicate ItemID: "); });
    ASSERT_NE(warning, lines.end());
    EXPECT_EQ(warning->text, fmt::format("⚠️ Duplicate ItemID: {} (2) for character {} (Index: 101)", guid(11),
                                         soldier->characterName));
    ASSERT_GE(lines.end() - warning, 3);
    EXPECT_TRUE(warning[1].text.starts_with("  → {") && warning[2].text.starts_with("  → {"));

    // Character 99999 is not in the catalogue and is dropped, while 101 is kept.
    const auto read = items->DeserializeEquipmentMap(fmt::format(R"({{"99999":{{{}}},"101":{{{}}}}})", helm, helm));
    ASSERT_TRUE(read);
    EXPECT_EQ(std::ranges::distance(read->begin(), read->end()), 1);
    EXPECT_THAT(titles(*read->find(soldier)), ElementsAre("Helm"));

    // Helm is listed twice and counts once. Hat, 2, is a default item and not of the market, so it
    // is left out.
    DataFolder::write("Inventory", fmt::format(R"(["{}","{}","{}"])", guid(11), guid(2), guid(11)));
    DataFolder::write("EquipmentMap", "{}");
    restart();
    EXPECT_THAT(inventory(), ElementsAre("Helm"));
}

TEST_F(ItemsServiceTest, DamagedFilesAreKeptAndNoItemIsLostOrDoubled) {
    items->EquipItem(item("Helm"), soldier);
    save();
    // With this file unreadable the inventory is built from the market catalogue less what is
    // worn, so Helm does not appear twice.
    DataFolder::write("Inventory", "[\"");
    restart();
    EXPECT_THAT(worn(), ElementsAre("Helm"));
    EXPECT_THAT(inventory(), ElementsAre("Moon Blade", "Harness"));

    save();
    // Now the map is lost while the inventory is good but lacks Helm. Helm goes back into the
    // inventory, and the second restart shows that it is not added again.
    DataFolder::write("EquipmentMap", "{\"101\":");
    restart();
    restart();
    EXPECT_THAT(inventory(), ElementsAre("Moon Blade", "Helm", "Harness"));
    EXPECT_TRUE(DataFolder::exists("Inventory.damaged") && DataFolder::exists("EquipmentMap.damaged"));
}

} // namespace
} // namespace kestrava
