// UiInventoryController: what the character panel's character wears, and the inventory items that fit it. In a match it
// only shows.
#pragma once

#include "figures/figure_weapon_controller.h"

namespace kestrava {

class CharacterPanel;
class Text;
class ItemWindowController;
class UiEquipmentSlot;
class UiEquipmentWeapon;
class UiItem;

class UiInventoryController : public Component, public WeaponFitting {
public:
    // What the empty list of cards says.
    static constexpr const char* allWorn = "Everything that fits this warrior is being worn.";
    static constexpr const char* opponentsStores = "The enemy keeps its stores to itself.";

    // The weapon set on show: 1 again whenever the screen closes.
    int WeaponIndex() const { return shownSet; }
    Character* fittedCharacter() const override;
    int fittedWeaponSet() const override { return shownSet; }

    Ref<CharacterPanel> characterPanel;
    Ref<ItemWindowController> itemWindowController;
    Ref<UiItem> inventoryItemTemplate;
    std::vector<Ref<UiEquipmentSlot>> equipmentSlots; // those of the weapon sets included
    std::vector<Ref<UiEquipmentWeapon>> equipmentWeapons;
    Ref<SceneObject> inventoryContainer;
    Ref<SceneObject> tempParent; // of whatever is being dragged
    Ref<Text> emptyNote;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void OnWeaponSwitched(int index);
    void openItemWindow(const ItemPtr& item);
    void highlight(const Item& item, bool on);
    void rebuild();
    void clearCards();
    void addCard(const ItemPtr& item);
    void showWorn(const ItemPtr& item);
    // What an opponent's figure wears, as the figure shows it.
    ItemList opponentsEquipment(const Character& character) const;

    std::vector<Ref<UiItem>> _inventoryItemsUI;
    int shownSet = 1;
};

} // namespace kestrava
