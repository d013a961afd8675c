// What applies the interface settings to a match: which of its parts show, and how its joysticks and flags look.
#pragma once

#include "platform/assets/texture.h"

namespace kestrava {

class Image;
class Joystick;

class JoystickTypeSetupper : public Component {
public:
    void ChooseSolidJoystick();
    void ChooseRedJoystick();
    void ChooseBlackJoystick();
    void ChooseTransparentJoystick(); // keeps the handles' picture and size

    Sprite redJoystick;
    Sprite blackJoystick;
    Sprite solidJoystick;
    Sprite solidJoystickArea;
    Sprite transparentJoystickArea;
    Ref<Image> leftJoystick; // the handle
    Ref<Image> leftJoystickArea;
    Ref<Image> leftJoystickIcon;
    Ref<Image> rightJoystick;
    Ref<Image> rightJoystickArea;
    Ref<Image> rightJoystickIcon;
    float bigJoystickSize = 182;
    float smallJoystickSize = 125;

private:
    void setHandles(const Sprite& sprite, float size);
    void setLook(const Sprite& area, float handleAlpha, float iconAlpha);
};

// Lets go of the joysticks when it is switched off.
class JoystickHolder : public Component {
public:
    std::vector<Ref<Joystick>> joysticks;

private:
    void onDisable() override;
};

class CharecterIconsTypeSetupper : public Component {
public:
    void ChangeIcons();

    Ref<SceneObject> flagHolder; // the parent of the 2D flags
};

// Whatever is unset is skipped.
class UIObjectsSetupper : public Component {
public:
    void SetupProfileImageUI();
    void SetupPlayerNameUI();
    void SetupFixedCameraIconUI();
    void SetupTimerUI();
    void RoleFlagModeUI();
    void SetupJoystickTypeUI();
    void SetupCharacterIconsType();

    Ref<SceneObject> profileImage;
    Ref<SceneObject> playerName;
    Ref<SceneObject> fixedCameraIcon;
    Ref<SceneObject> timer;
    Ref<SceneObject> roleFlagMode;
    // What holds the profile image and the player name, and what goes with it: shown while either of the two is.
    std::vector<Ref<SceneObject>> playersCard;
    Ref<JoystickTypeSetupper> joystickTypeSetupper;
    Ref<CharecterIconsTypeSetupper> iconsTypeSetupper;

private:
    void onFirstFrame() override;
    void setupPlayersCard();
};

} // namespace kestrava
