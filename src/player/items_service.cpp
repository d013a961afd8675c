// Who wears what. The files and the text form are in items_service_storage.cpp.
#include "player/items_service.h"

#include "platform/core/scene_object.h"
#include "player/accounts.h"
#include "player/character.h"
#include "player/player_data.h"

#include <algorithm>

namespace kestrava {
namespace {

// Works on its own copy of the list, so the caller's list keeps its parts.
ItemList withoutParts(ItemList items) {
    std::erase_if(items, [](const ItemPtr& item) { return item->isPart; });
    return items;
}

// The first match in list order, or null if there is none.
template <class Test>
ItemPtr firstWhere(const ItemList& items, Test test) {
    const auto found = std::ranges::find_if(items, [&](const ItemPtr& item) { return test(*item); });
    return found != items.end() ? *found : nullptr;
}

ItemPtr withId(const ItemList& items, const std::string& id) {
    return firstWhere(items, [&](const Item& item) { return item.ID == id; });
}

// Compares type and index, so a weapon in set 2 is not found when set 1 is asked for.
ItemPtr inSlot(const ItemList& items, Slot slot) {
    return firstWhere(items, [&](const Item& item) { return item.slot1 == slot; });
}

// Matches the object itself, not its ID, and removes one occurrence at most. A copy of an item is
// therefore not found.
bool removeFirst(ItemList& items, const ItemPtr& item) {
    const auto found = std::ranges::find(items, item);
    if (found == items.end()) return false;
    items.erase(found);
    return true;
}

} // namespace

void ItemsService::onCreate() {
    // The first service stays in charge; a later one destroys itself before it reads anything.
    if (Instance) return object().destroy();
    Instance = this;
    _defaultItems = Item::readCatalogue(*itemDefaultDatabaseJson);
    _marketItems = Item::readCatalogue(*itemMarketDatabaseJson);
    // Paths come before loading because GeneratePath resets slot1, which loading then sets to the
    // saved slot.
    for (const ItemPtr& item : wholeCatalogue()) item->GeneratePath(itemImageRootPath, itemModelRootPath);
    startRoutine(LoadItems());
}

void ItemsService::onEnable() {
    if (accounts) accounts->switched.add(this, &ItemsService::DefaultEquipAll);
    PlayerData::CharacterAdded.add(this, &ItemsService::DefaultEquipAll);
}

void ItemsService::onDisable() {
    if (accounts) accounts->switched.remove(this);
    PlayerData::CharacterAdded.remove(this);
}

// The list is new but its entries are the shared items, so a change made through it is seen
// everywhere. Defaults come first.
ItemList ItemsService::wholeCatalogue() const {
    ItemList all = _defaultItems;
    all.insert(all.end(), _marketItems.begin(), _marketItems.end());
    return all;
}

ItemPtr ItemsService::catalogueEntry(const std::string& id) const {
    const ItemPtr standard = withId(_defaultItems, id);
    return standard ? standard : withId(_marketItems, id);
}

ItemList ItemsService::GetInventoryItems() const {
    return withoutParts(_inventoryItems);
}

ItemList ItemsService::GetDefaultItems() const {
    return withoutParts(_defaultItems);
}

ItemList ItemsService::GetAllItems() const {
    return withoutParts(wholeCatalogue());
}

ItemPtr ItemsService::GetItemParent(const ItemPtr& item) const {
    if (!item->isPart) return item;
    ItemPtr parent = firstWhere(wholeCatalogue(), [&](const Item& whole) { return whole.hasPart(*item); });
    if (!parent) throw AssetError("no item lists the part " + item->title);
    return parent;
}

ItemList ItemsService::GetEquippedItems(const Character* character) const {
    if (!character) return {};
    // An empty list differs from no list: a character stripped of everything wears nothing, while
    // one without a list is shown in the fitting defaults.
    if (const ItemList* worn = _equipmentMap.find(character)) return *worn;
    ItemList fitting = GetDefaultItems();
    std::erase_if(
        fitting, [&](const ItemPtr& item) { return !item->fits(character->characterClass, character->characterClan); });
    return fitting;
}

ItemPtr ItemsService::GetWeapon(const Character* character, int index) const {
    return inSlot(GetEquippedItems(character), Slot(EItemSlot::Weapon, index));
}

bool ItemsService::IsDefault(const Item& item) const {
    // A part from the default catalogue gives false here, so callers holding a part have to ask
    // about its whole.
    const ItemPtr entry = withId(_defaultItems, item.ID);
    return entry && !entry->isPart;
}

// An item with parts is never worn itself; its parts are. Market items and their parts leave the
// inventory as they are put on, whereas defaults are not tracked there and several characters can
// wear the same one.
void ItemsService::EquipItem(const ItemPtr& item, Character* character) {
    ItemList& worn = _equipmentMap[character];
    const bool isDefault = IsDefault(*item);
    if (item->PartsId.empty()) worn.push_back(item);
    for (const std::string& partId : item->PartsId) {
        const ItemPtr part = withId(isDefault ? _defaultItems : _inventoryItems, partId);
        // A part that is not in the list, for instance because it is already worn, is skipped and
        // the rest still go on.
        if (!part) continue;
        worn.push_back(part);
        if (!isDefault) removeFirst(_inventoryItems, part);
    }
    // Listeners run when the parts are on but before the item itself is taken from the inventory.
    equipped.raise(character, item);
    if (!isDefault) removeFirst(_inventoryItems, item);
}

bool ItemsService::TryUnequipItem(const ItemPtr& item, Character* character) {
    // Asked before the map is indexed, because indexing would create an empty list and so end the
    // character's implied defaults.
    if (!_equipmentMap.find(character)) throw std::logic_error("!_equipmentMap.ContainsKey(character)");
    ItemList& worn = _equipmentMap[character];
    if (!item || !removeFirst(worn, item)) return false;
    unequipped.raise(character, item);

    const ItemPtr whole = GetItemParent(item);
    // Defaults are never in the inventory, so nothing goes back there.
    if (IsDefault(*whole)) return true;
    _inventoryItems.push_back(item);
    // The whole returns with its last worn part. For a whole W of parts A and B, taking off A
    // returns A; taking off B then returns B and W.
    const bool lastPart = item->isPart && !firstWhere(worn, [&](const Item& other) { return whole->hasPart(other); });
    if (lastPart && !withId(_inventoryItems, whole->ID)) _inventoryItems.push_back(whole);
    return true;
}

void ItemsService::DefaultEquip(Character* character) {
    // A reference to the live list, so each item equipped below blocks the later ones: the first
    // fitting default in catalogue order wins a slot. It stays valid because the map never moves
    // its lists.
    const ItemList& worn = _equipmentMap[character];
    // An item is kept off by whatever fills its own slot or the slot of one of its parts, those parts included.
    const auto blocked = [&](const Item& item) {
        return inSlot(worn, item.slot1) || std::ranges::any_of(item.PartsId, [&](const std::string& partId) {
                   const ItemPtr part = withId(_defaultItems, partId);
                   return part && inSlot(worn, part->slot1);
               });
    };
    // Parts are left out here, as they are put on through their whole.
    for (const ItemPtr& item : GetDefaultItems()) {
        if (item->fits(character->characterClass, character->characterClan) && !blocked(*item))
            EquipItem(item, character);
    }
}

void ItemsService::DefaultEquipAll() {
    if (!PlayerData::Account) return;
    // Filled slots are passed over, so this can run after every account switch or new character
    // without replacing what is worn.
    for (Character* character : PlayerData::Account->AvailableCharacters) DefaultEquip(character);
}

} // namespace kestrava
