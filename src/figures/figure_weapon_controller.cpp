/*
 * Arms a figure with the models of two weapon sets and keeps them in step with equipping,
 * unequipping and switching. On the first frame it picks the items, and from then on changes to a
 * set's models go through replaceSet, which drops the old models and asks the item for one
 * template per root. Templates come back through a callback that ends in attach. The entry in
 * loading for a set links the two halves: its request number tells late answers from current ones,
 * and its shown flag decides whether an arriving model is visible.
 */
#include "figures/figure_weapon_controller.h"

#include "figures/figure_mover.h"
#include "platform/animation/animator.h"
#include "platform/core/scene_object.h"
#include "platform/render/model.h"
#include "player/character.h"
#include "player/items_service.h"
#include "player/player_data.h"

#include <algorithm>

namespace kestrava {
namespace {

// The first match in list order wins when several items fit. The list must hold no null pointers,
// since the test gets the dereferenced item.
template <class Test>
ItemPtr firstOf(const ItemList& items, Test test) {
    const auto found = std::ranges::find_if(items, [&](const ItemPtr& item) { return test(*item); });
    return found != items.end() ? *found : nullptr;
}

// The place in `Weapons` of the set that an item is worn in; none for anything but a weapon.
std::optional<std::size_t> setOf(const ItemPtr& item) {
    // Slot indices count from 1 and the array from 0, so an item in slot index 2 gives 1. The
    // range check keeps replaceSet from indexing past the two sets.
    if (!item || item->slot != EItemSlot::Weapon || item->slot1.index < 1 || item->slot1.index > 2) return {};
    return item->slot1.index - 1;
}

} // namespace

// Goes by the object's name alone, with the marker anywhere in it, so renaming a part changes
// whether it arms itself.
bool FigureWeaponController::IsAnimPart() const {
    return object().name.find("_neg") != std::string::npos || object().name.find("_pos") != std::string::npos;
}

void FigureWeaponController::onFirstFrame() {
    // A copy of an armed figure has brought its models along.
    const bool armed = _character && loading[0].modelsDue == 0 && loading[1].modelsDue == 0;
    if (armed || IsAnimPart() || !ItemsService::Instance) return;

    _figureMover = object().get<figureMover>();
    _inventoryController = findComponent<WeaponFitting>(Include::Inactive);
    _character = _figureMover->thisCharacter;
    // Leaving _character null here keeps HeldWeapon on its path for a figure that has not armed
    // itself.
    if (!_character) return;
    const bool fitting = isFitting(_inventoryController, _character);

    // The character panel's figure is there before the inventory opens.
    if (_figureMover->playerType == PlayerType::Player) {
        ItemsService::Instance->equipped.add(this, &FigureWeaponController::OnWeaponEquipped);
        ItemsService::Instance->unequipped.add(this, &FigureWeaponController::OnWeaponUnequipped);
    }
    if (_inventoryController) _inventoryController->weaponSwitched.add(this, &FigureWeaponController::OnWeaponSwitched);

    const auto [first, second] = chooseWeapons(*_figureMover, fitting);
    // Set 1 starts in hand. It is marked as shown even when it is empty, and HeldWeapon then gives
    // null.
    replaceSet(0, first, true);
    replaceSet(1, second, false);
}

// Once _character is set the loading entries answer, even while models are on their way. Before
// that it repeats the choice of onFirstFrame and takes element 0, the set that will be shown
// first.
ItemPtr FigureWeaponController::HeldWeapon() const {
    if (_character) {
        const auto shown = std::ranges::find(loading, true, &Loading::shown);
        return shown != loading.end() ? shown->item : nullptr;
    }
    const Ref<figureMover> figure = object().get<figureMover>();
    if (IsAnimPart() || !ItemsService::Instance || !figure || !figure->thisCharacter) return nullptr;
    const auto inventory = findComponent<WeaponFitting>(Include::Inactive);
    return chooseWeapons(*figure, isFitting(inventory, figure->thisCharacter))[0];
}

bool FigureWeaponController::isFitting(const Ref<WeaponFitting>& inventory, const Character* character) {
    return inventory && inventory.as<Component>()->object().activeInScene() &&
           inventory->fittedCharacter() == character;
}

// The player's figures and the previewed one show what ItemsService holds for the character. An
// enemy shows what the equipment map lists, and goes without weapons if the map lacks it. The
// rest, and enemies while there is no map, get the first default weapon of their class and clan as
// set 1, with set 2 empty.
std::array<ItemPtr, 2> FigureWeaponController::chooseWeapons(const figureMover& figure, bool fitting) {
    const ItemsService& items = *ItemsService::Instance;
    Character* const character = figure.thisCharacter;
    if (fitting || figure.playerType == PlayerType::Player)
        return {items.GetWeapon(character, 1), items.GetWeapon(character, 2)};

    if (figure.playerType == PlayerType::Enemy && EnemyData::EquipmentMap) {
        const ItemList* worn = EnemyData::EquipmentMap->find(character);
        if (!worn) return {};
        const auto inSet = [&](int set) {
            return firstOf(*worn, [&](const Item& item) { return item.slot1 == Slot(EItemSlot::Weapon, set); });
        };
        return {inSet(1), inSet(2)};
    }

    return {firstOf(items.GetDefaultItems(), [&](const Item& item) {
        return item.slot == EItemSlot::Weapon && item.classRequired == character->characterClass &&
               item.clan == character->characterClan;
    })};
}

void FigureWeaponController::WeaponInstantiate(const ItemPtr& item, bool active) {
    if (const auto set = setOf(item)) replaceSet(*set, item, active);
}

void FigureWeaponController::replaceSet(std::size_t set, const ItemPtr& item, bool active) {
    // The exchange empties the list before the first model is destroyed, so Weapons never holds a
    // model that is already gone.
    for (const Ref<SceneObject>& model : std::exchange(Weapons[set], {})) {
        if (model) model->destroyNow();
    }
    const int request = loading[set].request + 1;
    // Written before the templates are asked for, so that a callback finds its own request number
    // in place. With three roots modelsDue starts at 3, and at 0 for a null item.
    loading[set] = {request, item ? static_cast<int>(weaponRoots.size()) : 0, active, item};

    for (int index = 0; item && index < std::ssize(weaponRoots); ++index) {
        item->GetTemplate(this, index + 1, [this, set, request, root = weaponRoots[index]](const Asset<Model>& model) {
            // If the set was replaced from request 4 to 5 in the meantime, an answer to request 4
            // is dropped here and leaves the new count alone.
            if (loading[set].request == request && root) attach(set, *root, *model);
        });
    }
}

void FigureWeaponController::attach(std::size_t set, SceneObject& root, const Model& model) {
    const Ref<SceneObject> weapon = model.build(root);
    weapon->setLayerOfTree(root.layer);
    // Read on arrival and not when the load began, so a switch made in between still decides
    // whether the model shows.
    weapon->setActive(loading[set].shown);
    Weapons[set].push_back(weapon);
    --loading[set].modelsDue;
    // The shooting clips move a bow's string.
    if (const Ref<Animator> animator = root.getInParents<Animator>()) animator->findObjectsAgain();
}

void FigureWeaponController::OnWeaponEquipped(Character* character, const ItemPtr& item) {
    // The item's models show at once only if it went into the set chosen on the inventory screen;
    // an item for set 2 stays hidden while set 1 is chosen.
    if (character == _character && _inventoryController)
        WeaponInstantiate(item, item->slot1.index == _inventoryController->fittedWeaponSet());
}

void FigureWeaponController::OnWeaponUnequipped(Character* character, const ItemPtr& item) {
    if (const auto set = setOf(item); set && character == _character) replaceSet(*set, nullptr, false);
}

void FigureWeaponController::OnWeaponSwitched(Character* character, int set) {
    if (character != _character) return;
    for (int index = 0; index < 2; ++index) {
        // The flag changes even for a set whose models have not arrived, because attach reads it
        // later.
        loading[index].shown = index == set - 1;
        for (const Ref<SceneObject>& model : Weapons[index]) setActive(model, loading[index].shown);
    }
}

} // namespace kestrava
