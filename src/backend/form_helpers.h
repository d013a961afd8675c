// Small components that make a form's text fields pleasant to use.
#pragma once

#include "platform/core/component.h"

namespace kestrava {

class OnScreenKeyboard;
class TextField;

// Keeps the system's keyboard open while the text field beside it is selected.
class ForceKeyboard : public Component {
public:
    void OnInputFieldSelected();
    void OnInputFieldDeselected();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    Routine copyTyping();

    Ref<TextField> _inputField;
    std::shared_ptr<OnScreenKeyboard> _keyboard;
    RoutineHandle _updateRoutine;
};

// Tab moves the focus to the next control below. One serves a whole scene.
class TabNavigator : public Component {
    void onFrame() override;
};

// Masks and unmasks the text field beside it.
class InputFieldTypeSwitcher : public Component {
public:
    void SetPasswordMode(bool isPassword);

private:
    void onCreate() override;

    Ref<TextField> _inputField;
};

} // namespace kestrava
