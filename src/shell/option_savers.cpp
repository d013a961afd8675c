/*
 * Ties the option pages' controls to the fields of GameSettingsScript. On the first frame the
 * connect overloads make the controls show the current settings and add the listeners. After that
 * a change goes into its field at once, and the interface page then has UIObjectsSetupper bring
 * the match interface up to date. Nothing here writes to the settings store.
 */
#include "shell/option_savers.h"

#include "platform/render/sky.h"
#include "platform/ui/button.h"
#include "shell/option_selector.h"
#include "shell/ui_objects_setupper.h"

namespace kestrava {
namespace {

using Settings = GameSettingsScript;

// `setting` is a copy taken before the toggle is touched. As the listener is added first, a change
// raised by setOn reaches the handler, which writes the same value back.
template <class Saver>
void connect(Saver* saver, Ref<Toggle> toggle, bool setting, void (Saver::*change)(bool)) {
    toggle->changed.add(saver, change);
    toggle->setOn(setting);
}

// A handler's place in `choices` is the index of its button, and `chosen` is an enum value used as
// the same kind of index. Enum, buttons and handlers must therefore keep one order:
// JoystickType::Black is 2, so it marks the third button and has the third handler.
void connect(InterfaceDataSaver* saver, OptionSelector& selector, int chosen,
             std::initializer_list<void (InterfaceDataSaver::*)()> choices) {
    selector.SelectThisOption(chosen);
    for (int index = 0; const auto choice : choices) selector.AddListenerByIndex(index++)->clicked.add(saver, choice);
}

} // namespace

void GraphicsDataSaver::onFirstFrame() {
    connect(this, blood, Settings::BloodEnable, &GraphicsDataSaver::ChangeBloodEnableBool);
    connect(this, shadows, Settings::ShadowsEnable, &GraphicsDataSaver::ChangeShadowsEnableBool);
}

void GraphicsDataSaver::ChangeBloodEnableBool(bool on) {
    Settings::BloodEnable = on;
}

void GraphicsDataSaver::ChangeShadowsEnableBool(bool on) {
    Settings::ShadowsEnable = on;
    // Puts the choice into effect at once, while the one for blood is only recorded.
    setShadowsEnabled(on);
}

void InterfaceDataSaver::onFirstFrame() {
    using Self = InterfaceDataSaver;
    connect(this, profileImage, Settings::ProfileImage, &Self::ChangeProfileImageBool);
    connect(this, playerName, Settings::PlayerName, &Self::ChangePlayerNameBool);
    connect(this, fixedCameraIcon, Settings::FixedCameraIcon, &Self::ChangeFixedCameraIconBool);
    connect(this, timer, Settings::Timer, &Self::ChangeTimerBool);
    connect(this, roleFlagMode, Settings::RoleFlagMode, &Self::ChangeRoleFlagModeBool);
    connect(this, *joystickSelector, static_cast<int>(Settings::CurJoystick),
            {&Self::SelectSolidJoystick, &Self::SelectRedJoystick, &Self::SelectBlackJoystick,
             &Self::SelectTransparentJoystick});
    connect(this, *characterIconSelector, static_cast<int>(Settings::CurIconType()),
            {&Self::SelectDefaultIconType, &Self::SelectSamuraiIconType, &Self::SelectMedievalIconType});
}

// The method called takes no arguments, so the new value must already be in its field when this
// runs. Without a setupper the field alone is changed.
void InterfaceDataSaver::apply(void (UIObjectsSetupper::*setting)()) {
    if (uiObjectsSetupper) std::invoke(setting, *uiObjectsSetupper);
}

void InterfaceDataSaver::ChangeProfileImageBool(bool on) {
    Settings::ProfileImage = on;
    apply(&UIObjectsSetupper::SetupProfileImageUI);
}

void InterfaceDataSaver::ChangePlayerNameBool(bool on) {
    Settings::PlayerName = on;
    apply(&UIObjectsSetupper::SetupPlayerNameUI);
}

void InterfaceDataSaver::ChangeFixedCameraIconBool(bool on) {
    Settings::FixedCameraIcon = on;
    apply(&UIObjectsSetupper::SetupFixedCameraIconUI);
}

void InterfaceDataSaver::ChangeTimerBool(bool on) {
    Settings::Timer = on;
    apply(&UIObjectsSetupper::SetupTimerUI);
}

void InterfaceDataSaver::ChangeRoleFlagModeBool(bool on) {
    Settings::RoleFlagMode = on;
    apply(&UIObjectsSetupper::RoleFlagModeUI);
}

void InterfaceDataSaver::select(JoystickType look) {
    Settings::CurJoystick = look;
    apply(&UIObjectsSetupper::SetupJoystickTypeUI);
}

void InterfaceDataSaver::select(IconType icons) {
    // Goes through the setter, so that listeners to IconTypeChanged hear of the choice before the
    // setupper is called.
    Settings::SetCurIconType(icons);
    apply(&UIObjectsSetupper::SetupCharacterIconsType);
}

} // namespace kestrava
