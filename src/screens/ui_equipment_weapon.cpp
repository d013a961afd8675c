/*
 * Keeps a hand's visible weapon widget and its set buttons in step. A press goes through the
 * switcher, which redraws the buttons and raises an event; the hand then swaps its widgets and
 * passes the event on with itself attached.
 */
#include "screens/ui_equipment_weapon.h"

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/ui_equipment_slot.h"

namespace kestrava {

void WeaponSlotSwitcher::onCreate() {
    if (!button1) return;
    button1->clicked.add(this, &WeaponSlotSwitcher::OnButton1Clicked);
    button2->clicked.add(this, &WeaponSlotSwitcher::OnButton2Clicked);
    Switch(Index);
}

void WeaponSlotSwitcher::Switch(int index) {
    // Stored before the check for buttons, so a hand without any still knows its set.
    Index = index;
    if (!button1) return;
    constexpr Color chosen{0.5f, 0.5f, 0.5f, 1};
    button1->object().get<Image>()->color = index == 1 ? chosen : Color(1);
    button2->object().get<Image>()->color = index == 1 ? Color(1) : chosen;
    setActive(chosenMark1, index == 1);
    setActive(chosenMark2, index != 1);
}

void WeaponSlotSwitcher::setInteractable(bool interactable) {
    _interactable = interactable;
    // One button stands for both here: if the first is set, the second must be too.
    if (button1) button1->interactable = button2->interactable = interactable;
}

void WeaponSlotSwitcher::choose(int index) {
    // Pressing the set already chosen raises nothing.
    if (index == Index) return;
    Switch(index);
    switched.raise(index);
}

void UiEquipmentWeapon::SwitchWeapon(int index) {
    switcher->Switch(index);
    // Any index but 1 or 2 would hide both widgets.
    slot1->object().setActive(index == 1);
    slot2->object().setActive(index == 2);
}

void UiEquipmentWeapon::OnSwitched(int index) {
    SwitchWeapon(index);
    switched.raise(this, index);
}

void UiEquipmentWeapon::BlockSlots() {
    slot1->setBlocked(true);
    slot2->setBlocked(true);
}

} // namespace kestrava
