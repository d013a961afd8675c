// The graphics and interface option pages, which write the game's settings as the player changes them.
#pragma once

#include "platform/core/component.h"
#include "shell/game_settings_script.h"

namespace kestrava {

class OptionSelector;
class Toggle;
class UIObjectsSetupper;

// Keeps no values of its own: the toggles show the fields of GameSettingsScript and write to them.
class GraphicsDataSaver : public Component {
public:
    void ChangeBloodEnableBool(bool on);
    void ChangeShadowsEnableBool(bool on);

    Ref<Toggle> blood;
    Ref<Toggle> shadows;

private:
    // The fields are read here once, so a later change made elsewhere does not move the toggles.
    void onFirstFrame() override;
};

class InterfaceDataSaver : public Component {
public:
    void ChangeProfileImageBool(bool on);
    void ChangePlayerNameBool(bool on);
    void ChangeFixedCameraIconBool(bool on);
    void ChangeTimerBool(bool on);
    void ChangeRoleFlagModeBool(bool on);

    // One method for each look, as a button's click carries no value to tell the choices apart.
    void SelectSolidJoystick() { select(JoystickType::Solid); }
    void SelectRedJoystick() { select(JoystickType::Red); }
    void SelectBlackJoystick() { select(JoystickType::Black); }
    void SelectTransparentJoystick() { select(JoystickType::Transparent); }

    void SelectDefaultIconType() { select(IconType::Default); }
    void SelectSamuraiIconType() { select(IconType::Samurai); }
    void SelectMedievalIconType() { select(IconType::Medieval); }

    Ref<UIObjectsSetupper> uiObjectsSetupper; // unset outside a match
    Ref<Toggle> profileImage;
    Ref<Toggle> playerName;
    Ref<Toggle> fixedCameraIcon;
    Ref<Toggle> timer;
    Ref<Toggle> roleFlagMode;
    // Needs at least four buttons, in the order Solid, Red, Black, Transparent. With fewer,
    // connecting the handlers throws std::out_of_range.
    Ref<OptionSelector> joystickSelector;
    // Needs at least three buttons, in the order Default, Samurai, Medieval.
    Ref<OptionSelector> characterIconSelector;

private:
    using JoystickType = GameSettingsScript::JoystickType;
    using IconType = GameSettingsScript::IconType;

    void onFirstFrame() override;
    void select(JoystickType look);
    void select(IconType icons);
    // Call it after the setting has been written, never before.
    void apply(void (UIObjectsSetupper::*setting)());
};

} // namespace kestrava
