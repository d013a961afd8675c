// ItemsService: the item catalogues, the inventory and what every character wears. All of it belongs to the device, not
// to an account. Each scene that needs items has one, which is ready from the moment it is created.
#pragma once

#include "platform/core/event.h"
#include "player/equipment_map.h"
#include "player/item.h"

namespace kestrava {

class Accounts;

class ItemsService : public Component {
public:
    static inline Ref<ItemsService> Instance;

    const kestrava::EquipmentMap& EquipmentMap() const { return _equipmentMap; }

    // These three leave parts out.
    ItemList GetInventoryItems() const;
    ItemList GetDefaultItems() const;
    ItemList GetAllItems() const;
    // Of either catalogue, parts included; null for an unknown ID.
    ItemPtr catalogueEntry(const std::string& id) const;
    // The item that a part belongs to; any other item itself.
    ItemPtr GetItemParent(const ItemPtr& item) const;
    // In wearing order. A character that was never equipped wears the defaults that fit it.
    ItemList GetEquippedItems(const Character* character) const;
    // The weapon of set 1 or 2, if any.
    ItemPtr GetWeapon(const Character* character, int index) const;
    bool IsDefault(const Item& item) const;

    // Does not ask whether the slot is free.
    void EquipItem(const ItemPtr& item, Character* character);
    // False for no item, or one that the character does not wear. Throws for a character that was never equipped.
    bool TryUnequipItem(const ItemPtr& item, Character* character);
    // Fills the free slots with default items.
    void DefaultEquip(Character* character);
    void DefaultEquipAll();

    // Nothing else saves: changes last only when SaveItems runs.
    Routine SaveItems();
    Routine LoadItems();

    static std::string SerializeEquipmentMap(const kestrava::EquipmentMap& map);
    // For an opponent's map: it holds copies of the items, so its slots never move the local player's.
    // None for a text that cannot be read.
    std::optional<kestrava::EquipmentMap> DeserializeEquipmentMap(std::string_view text) const;

    Event<Character*, ItemPtr> equipped;
    Event<Character*, ItemPtr> unequipped;

    Asset<TextAsset> itemDefaultDatabaseJson = Assets::get<TextAsset>("data/default_items");
    Asset<TextAsset> itemMarketDatabaseJson = Assets::get<TextAsset>("data/market_items");
    std::string itemImageRootPath = "Items/Icons";
    std::string itemModelRootPath = "Items/Models";
    Ref<Accounts> accounts; // unset in a scene where accounts cannot be switched

private:
    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override { DefaultEquipAll(); }
    void onDisable() override;

    ItemList wholeCatalogue() const;
    // Every item that somebody wears, itself or as one of its parts.
    ItemList itemsInUse() const;
    void loadInventory();
    void loadEquipment();

    ItemList _marketItems;
    ItemList _defaultItems;
    ItemList _inventoryItems; // market entries that nobody wears
    kestrava::EquipmentMap _equipmentMap;
};

} // namespace kestrava
