// The inventory and equipment files, and the equipment's text, which also travels to an online opponent.
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "player/character_catalogue.h"
#include "player/items_service.h"
#include "player/json_reading.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

namespace kestrava {
namespace {

constexpr const char* inventoryFile = "Inventory";
constexpr const char* equipmentFile = "EquipmentMap";
// The upper bound for a slot index in stored or received text; indices start at 1.
constexpr int slotsOfAType = 2;

bool writeInventory(const ItemList& items) {
    Json ids = Json::array();
    // Only IDs are stored; the items themselves come from the market catalogue when loading.
    for (const ItemPtr& item : items) ids.push_back(item->ID);
    return DataFolder::write(inventoryFile, ids.dump());
}

std::set<std::string> parseInventory(std::string_view text) {
    std::set<std::string> ids;
    const Json list = parseJson(text);
    // A JSON null counts as owning nothing, not as damage.
    if (list.is_null()) return ids;
    // Repeated IDs merge in the set, while one malformed ID throws and rejects the whole text.
    for (const Json& id : elementsOf(list)) ids.insert(normalizedGuid(id.get<std::string>()));
    return ids;
}

const Character* characterNamed(const std::string& digits) {
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole key has to be a number: "12a" parses as 12 but stops at the letter and is refused.
    if (error != std::errc{} || end != digits.data() + digits.size()) throw std::runtime_error("no character index");
    return CharacterCatalogue::shipped().find(index);
}

// A map of copies of the catalogue's items, each in the slot that the text gives it.
EquipmentMap parseEquipment(std::string_view text, const ItemList& catalogue) {
    EquipmentMap map;
    const Json characters = parseJson(text);
    for (const auto& [index, items] : characters.get_ref<const Json::object_t&>()) {
        // The slots are read before the character is looked up, so a malformed slot rejects the
        // text even under an unknown character.
        std::map<std::string, Slot> slots;
        for (const auto& [id, slot] : items.get_ref<const Json::object_t&>()) {
            slots.emplace(normalizedGuid(id), Slot(memberByNumber<EItemSlot>(slot.at("type")),
                                                   wholeNumber(slot.at("index"), 1, slotsOfAType)));
        }
        const Character* character = characterNamed(index);
        // An index without a character is skipped, and the others are still read.
        if (!character) continue;
        // Keys such as "1" and "01" name the same character; the one read later replaces the list
        // instead of adding to it.
        ItemList& worn = map[character] = {};
        // Walking the catalogue and not the text puts the worn items in catalogue order and drops
        // IDs that the catalogue does not have.
        for (const ItemPtr& entry : catalogue) {
            const auto slot = slots.find(entry->ID);
            if (slot != slots.end()) worn.emplace_back(std::make_shared<Item>(*entry))->slot1 = slot->second;
        }
    }
    return map;
}

Json slotToJson(Slot slot) {
    return {{"type", static_cast<int>(slot.type)}, {"index", slot.index}};
}

void warnOfDuplicates(const Character& character, const ItemList& worn, const std::string& id) {
    const auto count = std::ranges::count(worn, id, &Item::ID);
    if (count < 2) return;
    Log::warning("⚠️ Duplicate ItemID: {} ({}) for character {} (Index: {})", id, count, character.characterName,
                 character.index);
    for (const ItemPtr& item : worn) {
        if (item->ID != id) continue;
        Log::debug("  → {}", Json{{"title", item->title}, {"slot1", slotToJson(item->slot1)}, {"ID", id}}.dump());
    }
}

} // namespace

Routine ItemsService::LoadItems() {
    // The inventory comes first because unreadable equipment resets it. What is worn is taken out
    // last, once both are known; that works by object, since both lists hold the catalogue's own
    // items.
    loadInventory();
    loadEquipment();
    for (const ItemPtr& item : itemsInUse()) std::erase(_inventoryItems, item);
    co_return;
}

void ItemsService::loadInventory() {
    // Starts from the full market list, so a device without an inventory file owns every market
    // item. A file can only narrow this down, in catalogue order.
    _inventoryItems = _marketItems;
    if (!DataFolder::exists(inventoryFile)) return;
    try {
        // Parsing finishes before anything is erased, so an unreadable file leaves the full market
        // list in place.
        const auto owned = parseInventory(DataFolder::read(inventoryFile).value_or(""));
        std::erase_if(_inventoryItems, [&](const ItemPtr& item) { return !owned.contains(item->ID); });
    } catch (const std::exception&) {
        DataFolder::setAsideDamaged(inventoryFile);
    }
}

void ItemsService::loadEquipment() {
    _equipmentMap = {};
    if (!DataFolder::exists(equipmentFile)) return;
    const auto stored = DeserializeEquipmentMap(DataFolder::read(equipmentFile).value_or(""));
    if (!stored) {
        // Whatever was worn is in no list any more: give it back.
        DataFolder::setAsideDamaged(equipmentFile);
        _inventoryItems = _marketItems;
        // The inventory file normally leaves out what is worn, so it is rewritten at once; a later
        // load would otherwise miss those items.
        writeInventory(_inventoryItems);
        return;
    }
    for (const auto& [character, copies] : *stored) {
        ItemList& worn = _equipmentMap[character];
        // A copy supplies only an ID and a slot; the shared item is what gets worn and moved. The
        // lookup finds it because the copies were made from these same catalogues.
        for (const ItemPtr& copy : copies) worn.emplace_back(catalogueEntry(copy->ID))->slot1 = copy->slot1;
    }
}

ItemList ItemsService::itemsInUse() const {
    ItemList used;
    // Only market items matter here, as defaults never enter the inventory.
    for (const ItemPtr& item : _marketItems) {
        // One worn part is enough to put its whole in use. With only A worn of a whole W of A and
        // B, the result holds A and W but not B.
        const auto isOrBelongsToIt = [&](const ItemPtr& worn) { return worn == item || item->hasPart(*worn); };
        const auto wearsIt = [&](const auto& entry) { return std::ranges::any_of(entry.second, isOrBelongsToIt); };
        if (std::ranges::any_of(_equipmentMap, wearsIt)) used.push_back(item);
    }
    return used;
}

// The two files cannot change as one. Loading drops what is worn from the inventory, so while the inventory lists
// everything owned it agrees with the old equipment and with the new, and a kill in between loses no item.
Routine ItemsService::SaveItems() {
    ItemList owned = itemsInUse();
    owned.insert(owned.end(), _inventoryItems.begin(), _inventoryItems.end());
    // Each write waits for the one before it to succeed. If the equipment cannot be written, the
    // inventory file keeps listing everything owned, which the next load corrects.
    if (writeInventory(owned) && DataFolder::write(equipmentFile, SerializeEquipmentMap(_equipmentMap))) {
        writeInventory(_inventoryItems);
    }
    co_return;
}

std::string ItemsService::SerializeEquipmentMap(const kestrava::EquipmentMap& map) {
    Json characters = Json::object();
    for (const auto& [character, worn] : map) {
        // The key is the character's index, which characterNamed reads back. An empty list is
        // written as an empty object, so a character that wears nothing does not return to the
        // defaults.
        Json& items = characters[std::to_string(character->index)] = Json::object();
        for (const ItemPtr& item : worn) {
            // An object holds one entry for each ID, so the first occurrence gives the slot, and a
            // duplicate is reported once, not once per copy.
            if (items.contains(item->ID)) continue;
            items[item->ID] = slotToJson(item->slot1);
            warnOfDuplicates(*character, worn, item->ID);
        }
    }
    return characters.dump();
}

std::optional<EquipmentMap> ItemsService::DeserializeEquipmentMap(std::string_view text) const {
    try {
        // Both catalogues are searched, since a character may wear defaults and market items
        // together. A failure gives no map at all, which callers can tell from a map that is
        // empty.
        return parseEquipment(text, wholeCatalogue());
    } catch (const std::exception& error) {
        Log::debug("Unreadable equipment map: {}", error.what());
        return {};
    }
}

} // namespace kestrava
