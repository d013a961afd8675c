// FigureWeaponController: puts the models of a character's two weapon sets into its figure's hands.
#pragma once

#include "platform/core/event.h"
#include "player/item.h"

namespace kestrava {

class figureMover;
struct Character;

// What figures need to know of the inventory screen, whose controller implements it. A scene may have none.
class WeaponFitting {
public:
    // The character on show, and the weapon set (1 or 2) that is chosen for it.
    virtual Character* fittedCharacter() const = 0;
    virtual int fittedWeaponSet() const = 0;

    Event<Character*, int> weaponSwitched;

protected:
    virtual ~WeaponFitting() = default;
};

class FigureWeaponController : public Component {
public:
    // Whether this is one of the two parts of a sliced figure.
    bool IsAnimPart() const;
    // The weapon in hand: the item of the set on show, or, before the figure has armed itself, the one that it will
    // show. None for a figure that holds no weapon.
    ItemPtr HeldWeapon() const;

    // Replaces the models of the set that the item is worn in. They arrive on a later frame.
    void WeaponInstantiate(const ItemPtr& item, bool active);
    void OnWeaponEquipped(Character* character, const ItemPtr& item);
    void OnWeaponUnequipped(Character* character, const ItemPtr& item);
    void OnWeaponSwitched(Character* character, int set);

    std::vector<Ref<SceneObject>> weaponRoots;            // root i takes model i + 1 of the item
    std::array<std::vector<Ref<SceneObject>>, 2> Weapons; // the models of set 1 and of set 2

private:
    struct Loading {
        int request = 0; // rises whenever the set is replaced, which drops the models still on their way
        int modelsDue = 0;
        bool shown = false;
        ItemPtr item;
    };

    void onFirstFrame() override;

    // `fitting`: the figure is the inventory screen's preview of its character.
    static std::array<ItemPtr, 2> chooseWeapons(const figureMover& figure, bool fitting);
    static bool isFitting(const Ref<WeaponFitting>& inventory, const Character* character);
    void replaceSet(std::size_t set, const ItemPtr& item, bool active);
    void attach(std::size_t set, SceneObject& root, const Model& model);

    Ref<figureMover> _figureMover;
    Ref<WeaponFitting> _inventoryController;
    Character* _character = nullptr;
    std::array<Loading, 2> loading;
};

} // namespace kestrava
