// A hand's two weapon widgets, of which one shows at a time, and the buttons that choose between sets 1 and 2.
#pragma once

#include "platform/core/event.h"

namespace kestrava {

class Button;
class UiEquipmentSlot;

class WeaponSlotSwitcher : public Component {
public:
    // Greys and marks the button of that set, and raises nothing.
    void Switch(int index);
    void OnButton1Clicked() { choose(1); }
    void OnButton2Clicked() { choose(2); }
    bool Interactable() const { return _interactable; }
    void setInteractable(bool interactable);

    Ref<Button> button1; // both unset for a hand that only follows the other
    Ref<Button> button2;
    Ref<SceneObject> chosenMark1; // shown on its button while its set is chosen
    Ref<SceneObject> chosenMark2;
    Event<int> switched;
    int Index = 1;

private:
    void onCreate() override;
    void choose(int index);

    bool _interactable = true;
};

class UiEquipmentWeapon : public Component {
public:
    // Raises nothing.
    void SwitchWeapon(int index);
    void BlockSlots();
    int Index() const { return switcher->Index; }
    bool Interactable() const { return switcher->Interactable(); }
    void setInteractable(bool interactable) { switcher->setInteractable(interactable); }

    Ref<WeaponSlotSwitcher> switcher;
    Ref<UiEquipmentSlot> slot1;
    Ref<UiEquipmentSlot> slot2;
    Event<Ref<UiEquipmentWeapon>, int> switched;

private:
    void onEnable() override { switcher->switched.add(this, &UiEquipmentWeapon::OnSwitched); }
    void onDisable() override { switcher->switched.remove(this); }
    void OnSwitched(int index);
};

} // namespace kestrava
