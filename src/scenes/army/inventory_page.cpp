// The character screen's inventory: equipment on the left, and on the right the items that fit and the resources.
#include "scenes/army/army_pieces.h"
#include "scenes/army/character_pages.h"
#include "scenes/army/item_cards.h"
#include "screens/character_panel.h"
#include "screens/ui_equipment_slot.h"
#include "screens/ui_equipment_weapon.h"
#include "screens/ui_inventory_controller.h"

namespace kestrava {
namespace {

using enum EItemSlot;

// From head to foot.
constexpr std::array wornSlots{Helmet,   Menpo, Neck, Amulet,   Shoulder, Armor, Jacket,  Shirt, Gloves,
                               Bracelet, Ring,  Belt, Kusazuri, Guards,   Pants, Greaves, Boots};
constexpr vec2 slotSize{130, 150};
constexpr vec2 weaponSlotSize{210, 190};

// Makes one slot and registers it with the inventory. The label is only for display: the faint
// picture comes from the slot's type, so "Off hand" uses the same one as "Weapon". All marks start
// hidden.
Panel addSlot(Panel parent, Ref<UiInventoryController> inventory, Slot slot, std::string label, vec2 size) {
    const Panel widget = parent.image("slot_ink").named(label + " slot").size(size.x, size.y);
    const Ref<UiEquipmentSlot> place = widget.add<UiEquipmentSlot>(slot);
    place->inventoryController = inventory;
    inventory->equipmentSlots.push_back(place);

    const Panel empty = widget.screen("Empty");
    const Color faint(vec3(Theme::paper), 0.3f);
    empty.image(std::string("slots/") + memberName(slot.type)).size(72, 72).at(Anchor::center, {0, 18}).color(faint);
    empty.note(std::move(label)).textSize(26).at(Anchor::bottom, {0, 12});
    // `text` is the whole empty layer, not just the note, so the faint picture shows and hides
    // together with the label.
    place->text = empty;

    const Panel filled = widget.screen("Filled");
    // The picture is a square that fits the slot's shorter side with 14 units to spare: 130 - 14 =
    // 116 for worn equipment and 190 - 14 = 176 for a weapon.
    const Panel picture = filled.picture(vec2(std::min(size.x, size.y) - 14));
    place->icon = picture;
    place->marketMark = widget.image("frame_gold").stretch().hidden();
    place->blockIcon = widget.icon("lock", 30).at(Anchor::topRight, {-10, -10}).color(Theme::gold).hidden();
    place->greenBorders = widget.image("frame_green").stretch(-4).hidden();
    place->redBorders = widget.image("frame_red").stretch(-4).hidden();
    return widget;
}

// Makes one hand with a slot for each of the two weapon sets. Both slots fill the same box and the
// second starts hidden, so set 1 is the one seen at first.
Ref<UiEquipmentWeapon> addHand(Panel row, Ref<UiInventoryController> inventory, const std::string& label,
                               bool otherHand = false) {
    const Panel hand = row.box(label).size(weaponSlotSize.x, weaponSlotSize.y);
    const Ref<UiEquipmentWeapon> weapon = hand.add<UiEquipmentWeapon>();
    weapon->switcher = hand.add<WeaponSlotSwitcher>();
    weapon->slot1 = addSlot(hand, inventory, {Weapon, 1}, label, weaponSlotSize);
    weapon->slot2 = addSlot(hand, inventory, {Weapon, 2}, label, weaponSlotSize).hidden();
    // Both hands use the slots {Weapon, 1} and {Weapon, 2}, so this flag is all that tells the off
    // hand's slots from the main hand's.
    for (const auto& widget : {weapon->slot1, weapon->slot2}) widget->otherHand = otherHand;
    inventory->equipmentWeapons.push_back(weapon);
    return weapon;
}

// Builds the left-hand sheet: worn equipment in a grid, then both hands and the buttons for the
// weapon sets. It reads inMainMenu through the inventory, so the inventory's characterPanel must
// be set before the call.
void buildEquipment(Panel body, Ref<UiInventoryController> inventory) {
    const Panel sheet = body.sheet(Tone::Ink).named("Equipment").padding(42).spacing(14).align(Anchor::center);
    sheet.at(Anchor::left).width(CharacterPanel::expandedWidth).fillHeight();
    const Panel grid = sheet.grid(slotSize, 6, 6);
    // Worn equipment has one slot of each type, so the number is 1 throughout; only weapons have a
    // second.
    for (const EItemSlot type : wornSlots) addSlot(grid, inventory, {type, 1}, memberName(type), slotSize);
    sheet.rule();

    const Panel weapons = sheet.row(14).align(Anchor::center);
    // The main hand's switcher is kept, because it receives the two set buttons and their marks
    // below.
    const Ref<WeaponSlotSwitcher> switcher = addHand(weapons, inventory, "Weapon")->switcher;
    addHand(weapons, inventory, "Off hand", true);
    const Panel sets = weapons.column(10).width(360);
    // Like a tab: the set chosen is the vermilion one.
    const Panel set1 = sets.tab("Weapon set 1");
    const Panel set2 = sets.tab("Weapon set 2");
    switcher->button1 = set1;
    switcher->button2 = set2;
    switcher->chosenMark1 = set1.child("Highlight");
    switcher->chosenMark2 = set2.child("Highlight");

    sheet
        .note(inventory->characterPanel->inMainMenu
                  ? "Drag an item onto its slot to wear it, and out again to take it off. Double-tap it for details."
                  : "Equipment cannot be changed during a battle. Double-tap an item for details.")
        .align(Anchor::center);
}

// Builds the right-hand sheet, whose two tabs switch between the items and the resource tiles. It
// returns the sheet so that the caller can add the save button under them.
Panel buildStore(Panel body, Ref<UiInventoryController> inventory) {
    const Panel sheet = body.sheet(Tone::Ink).named("Store").padding({40, 44, 24, 44}).spacing(14);
    sheet.at(Anchor::right).width(sideSheetWidth).fillHeight();
    const Panel tabs = addTabs(sheet, {"Items", "Resources"}).padding({0, 0, 16, 0});
    const Panel items = sheet.scrollList(8).named("Item list");
    inventory->emptyNote = addEmptyNote(items, UiInventoryController::allWorn);
    // The controller gets the scrolling content as the parent for its cards, and the template to
    // make them from. The list holds only its empty note until then.
    inventory->inventoryContainer = items.content();
    inventory->inventoryItemTemplate = makeItemCard();
    setPages(tabs, {{items}, {addResourceTiles(sheet)}});
    return sheet;
}

} // namespace

// Builds the page with a frame of its own on the full screen, so that the carried item and the
// popups are not confined to the body.
Panel buildInventoryPage(Panel screen, Ref<CharacterPanel> panel) {
    const Panel page = screen.screen("Inventory page");
    const Ref<UiInventoryController> inventory = page.add<UiInventoryController>();
    inventory->characterPanel = panel;

    const Panel body = addCentredFrame(page).body();
    buildEquipment(body, inventory);
    const Panel store = buildStore(body, inventory);
    // Equipment can be changed only in the main menu, so only there is a save button needed. One
    // click both saves and opens the passing notice.
    if (panel->inMainMenu) {
        const Panel save = store.row().padding({0, 0, 16, 0}).button("Save equipment", Tone::Red).fillWidth();
        save.withIcon("save").onClick(panel, &CharacterPanel::SaveInventory);
        save.opens(addPassingNotice(page, "Equipment saved", "check"));
    }
    // A layer across the whole page, outside the item list, which would cut off an item dragged
    // beyond its edge on the way to a slot.
    inventory->tempParent = page.screen("Carried");
    inventory->itemWindowController = addItemWindow(page);
    return page;
}

} // namespace kestrava
