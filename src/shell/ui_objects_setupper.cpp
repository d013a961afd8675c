/*
 * Reads the interface settings and carries them over to scene objects. The first frame runs the
 * setups for the parts and the joysticks once; each can be called again when its setting changes.
 * The flags' icons are left to calls of SetupCharacterIconsType. A joystick choice ends in
 * setHandles for picture and size and in setLook for the areas and the opacities.
 */
#include "shell/ui_objects_setupper.h"

#include "match/flag_2d.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect.h"
#include "shell/game_settings_script.h"

namespace kestrava {

void JoystickTypeSetupper::ChooseSolidJoystick() {
    setHandles(solidJoystick, bigJoystickSize);
    setLook(solidJoystickArea, 1, 0);
}

void JoystickTypeSetupper::ChooseRedJoystick() {
    setHandles(redJoystick, smallJoystickSize);
    setLook(transparentJoystickArea, 1, 1);
}

void JoystickTypeSetupper::ChooseBlackJoystick() {
    setHandles(blackJoystick, smallJoystickSize);
    setLook(transparentJoystickArea, 1, 1);
}

void JoystickTypeSetupper::ChooseTransparentJoystick() {
    Log::debug("trans");
    // The handles vanish through their opacity alone, so each of the other choices has to set it
    // back to 1.
    setLook(transparentJoystickArea, 0, 0);
}

void JoystickTypeSetupper::setHandles(const Sprite& sprite, float size) {
    for (const Ref<Image>& handle : {leftJoystick, rightJoystick}) {
        handle->sprite = sprite;
        handle->object().get<Rect>()->size = vec2(size);
    }
}

// Only the alpha is written, which keeps the images' tints. The icons are drawn for red and black
// (1, 1) but not for solid (1, 0).
void JoystickTypeSetupper::setLook(const Sprite& area, float handleAlpha, float iconAlpha) {
    leftJoystickArea->sprite = rightJoystickArea->sprite = area;
    leftJoystick->color.a = rightJoystick->color.a = handleAlpha;
    leftJoystickIcon->color.a = rightJoystickIcon->color.a = iconAlpha;
}

void JoystickHolder::onDisable() {
    for (const Ref<Joystick>& joystick : joysticks) {
        // Entries of the list may be unset.
        if (joystick) joystick->release();
    }
}

void CharecterIconsTypeSetupper::ChangeIcons() {
    // Inactive flags are included, so that one shown later already has the right icon.
    for (const Ref<FLag2d>& flag : flagHolder->getAllInTree<FLag2d>(Include::Inactive)) flag->ChangeIconToCurrent();
}

void UIObjectsSetupper::onFirstFrame() {
    SetupProfileImageUI();
    SetupPlayerNameUI();
    SetupFixedCameraIconUI();
    SetupTimerUI();
    RoleFlagModeUI();
    SetupJoystickTypeUI();
}

void UIObjectsSetupper::SetupProfileImageUI() {
    setActive(profileImage, GameSettingsScript::ProfileImage);
    // The card depends on both settings, so whichever of the two changes has to bring it up to
    // date.
    setupPlayersCard();
}

void UIObjectsSetupper::SetupPlayerNameUI() {
    setActive(playerName, GameSettingsScript::PlayerName);
    setupPlayersCard();
}

// An empty card would be a box of nothing.
void UIObjectsSetupper::setupPlayersCard() {
    // With the image off and the name on, the parts stay; they go once both are off.
    for (const Ref<SceneObject>& part : playersCard)
        setActive(part, GameSettingsScript::ProfileImage || GameSettingsScript::PlayerName);
}

void UIObjectsSetupper::SetupFixedCameraIconUI() {
    setActive(fixedCameraIcon, GameSettingsScript::FixedCameraIcon);
}

void UIObjectsSetupper::SetupTimerUI() {
    setActive(timer, GameSettingsScript::Timer);
}

void UIObjectsSetupper::RoleFlagModeUI() {
    setActive(roleFlagMode, GameSettingsScript::RoleFlagMode);
}

void UIObjectsSetupper::SetupJoystickTypeUI() {
    if (!joystickTypeSetupper) return;
    using enum GameSettingsScript::JoystickType;
    // There is no default: a new joystick type needs a case here, or choosing it leaves the
    // joysticks as they were.
    switch (GameSettingsScript::CurJoystick) {
    case Solid: return joystickTypeSetupper->ChooseSolidJoystick();
    case Red: return joystickTypeSetupper->ChooseRedJoystick();
    case Black: return joystickTypeSetupper->ChooseBlackJoystick();
    case Transparent: return joystickTypeSetupper->ChooseTransparentJoystick();
    }
}

void UIObjectsSetupper::SetupCharacterIconsType() {
    if (iconsTypeSetupper) iconsTypeSetupper->ChangeIcons();
}

} // namespace kestrava
