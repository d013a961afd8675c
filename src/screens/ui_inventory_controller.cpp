/*
 * Rebuilds the equipment screen from the character's state instead of patching it. Each change of
 * equipment made through a widget raises an event that leads to a full rebuild: cards destroyed,
 * widgets emptied, then both filled again from the items service. Opponents take a separate path
 * that shows their equipment without cards. Weapon sets are switched for all hands at once and
 * announced to listeners.
 */
#include "screens/ui_inventory_controller.h"

#include "platform/core/scene_object.h"
#include "platform/ui/text.h"
#include "player/character.h"
#include "player/items_service.h"
#include "player/player_data.h"
#include "screens/character_panel.h"
#include "screens/item_window_controller.h"
#include "screens/ui_equipment_slot.h"
#include "screens/ui_equipment_weapon.h"
#include "screens/ui_item.h"

namespace kestrava {

Character* UiInventoryController::fittedCharacter() const {
    return characterPanel->_curCharacter;
}

void UiInventoryController::onCreate() {
    // Connected once at creation, so opening and closing the screen adds no second handler.
    for (const auto& weapon : equipmentWeapons)
        weapon->switched.add(this, [this](Ref<UiEquipmentWeapon>, int index) { OnWeaponSwitched(index); });
    for (const auto& widget : equipmentSlots) {
        widget->doubleClicked.add(this, &UiInventoryController::openItemWindow);
        widget->equipped.add(this, &UiInventoryController::rebuild);
        widget->unequipped.add(this, &UiInventoryController::rebuild);
    }
}

void UiInventoryController::onEnable() {
    // In a match nothing can be dragged or dropped, but the player's own character may still
    // switch weapon sets.
    if (!characterPanel->inMainMenu) {
        for (const auto& widget : equipmentSlots) widget->setBlocked(true);
        for (const auto& weapon : equipmentWeapons) {
            weapon->setInteractable(characterPanel->_curPlayerType == PlayerType::Player);
            weapon->BlockSlots();
        }
    }
    rebuild();
}

// The figures show the first set again whenever the screen closes: each widget that shows the second says so.
void UiInventoryController::onDisable() {
    for (const auto& weapon : equipmentWeapons) {
        if (weapon->Index() == 1) continue;
        weapon->SwitchWeapon(1);
        // Set before the event, so a listener that asks for the shown set already gets 1.
        shownSet = 1;
        weaponSwitched.raise(fittedCharacter(), 1);
    }
    clearCards();
    itemWindowController->Hide();
}

void UiInventoryController::OnWeaponSwitched(int index) {
    // SwitchWeapon() raises nothing, so setting every hand, the one that was pressed included,
    // cannot call this method again.
    for (const auto& weapon : equipmentWeapons) weapon->SwitchWeapon(index);
    shownSet = index;
    weaponSwitched.raise(fittedCharacter(), index);
}

void UiInventoryController::openItemWindow(const ItemPtr& item) {
    // A worn part opens the window of its whole item.
    itemWindowController->Show(ItemsService::Instance->GetItemParent(item));
}

// Every widget that would take the item: a weapon remembers the set that it was last worn in, but may go into either.
void UiInventoryController::highlight(const Item& item, bool on) {
    for (const auto& widget : equipmentSlots) {
        // Switching off covers all widgets without asking Takes(), whose answer may have changed
        // since the drag began.
        if (!on)
            widget->TurnOffHighlighter();
        else if (widget->Takes(item))
            widget->TurnOnHighlighter(&item);
    }
}

void UiInventoryController::rebuild() {
    clearCards();
    for (const auto& widget : equipmentSlots) {
        widget->TurnOffHighlighter();
        // Emptying each widget is what lets showWorn() fill it again, as it passes over those that
        // hold an item. It also lifts the block of a two-handed weapon's other hand.
        widget->Hide();
    }
    Character* character = fittedCharacter();
    // Without a character the screen stays empty.
    if (!character) return;
    // An opponent's piece wears the opponent's equipment, and the cards of this device's inventory are not its own.
    const bool opponent = characterPanel->_curPlayerType != PlayerType::Player;
    if (emptyNote) emptyNote->text = opponent ? opponentsStores : allWorn;
    if (opponent) {
        for (const ItemPtr& item : opponentsEquipment(*character)) showWorn(item);
        return;
    }

    ItemsService& items = *ItemsService::Instance;
    // Runs before the worn items are read below, so that they include whatever it puts on. Skipped
    // in a match, where the screen changes no equipment.
    if (characterPanel->inMainMenu) items.DefaultEquip(character);
    for (const ItemPtr& item : items.GetInventoryItems()) {
        if (item->fits(character->characterClass, character->characterClan)) addCard(item);
    }
    for (const ItemPtr& item : items.GetEquippedItems(character)) showWorn(item);
}

ItemList UiInventoryController::opponentsEquipment(const Character& character) const {
    // An enemy with recorded equipment shows that; one missing from the record shows nothing. The
    // default items serve for other opponents, or when there is no record at all.
    if (characterPanel->_curPlayerType == PlayerType::Enemy && EnemyData::EquipmentMap) {
        const ItemList* worn = EnemyData::EquipmentMap->find(&character);
        return worn ? *worn : ItemList{};
    }
    ItemList defaults = ItemsService::Instance->GetDefaultItems();
    // Trims the full list of defaults to those that fit the character's class and clan.
    std::erase_if(defaults,
                  [&](const ItemPtr& item) { return !item->fits(character.characterClass, character.characterClan); });
    return defaults;
}

// At once, so that a card in mid-drag cannot be dropped any more.
void UiInventoryController::clearCards() {
    // The member is emptied first, so no destroyed card stays listed.
    for (const Ref<UiItem>& card : std::exchange(_inventoryItemsUI, {})) {
        if (card) card->object().destroyNow();
    }
}

void UiInventoryController::addCard(const ItemPtr& item) {
    const Ref<UiItem> card = _inventoryItemsUI.emplace_back(copyOf(inventoryItemTemplate, inventoryContainer));
    card->Generate(item, this);
    card->doubleClicked.add(this, &UiInventoryController::openItemWindow);
    // The lambdas hold the item by value, so they don't depend on the caller's reference.
    card->dragBegan.add(this, [this, item] { highlight(*item, true); });
    card->dragEnded.add(this, [this, item] { highlight(*item, false); });
}

void UiInventoryController::showWorn(const ItemPtr& item) {
    bool shown = false;
    for (const auto& widget : equipmentSlots) {
        // Slot type and index must both match, and the widget must still be free.
        if (widget->slot != item->slot1 || widget->EquippedItem()) continue;
        // The first match shows the item; for a two-handed one the loop goes on, and the next
        // match shows it again, blocked. A two-handed weapon of set 2 thus fills both widgets of
        // that set. The order of `equipmentSlots` decides which comes first, so the main hand must
        // stand before the other hand.
        std::exchange(shown, true) ? widget->showOtherHand(item) : widget->Show(item);
        if (!item->isTwoHanded) return;
    }
}

} // namespace kestrava
