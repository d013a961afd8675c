#include "backend/form_helpers.h"

#include "platform/input/input.h"
#include "platform/input/on_screen_keyboard.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"

namespace kestrava {

void ForceKeyboard::onCreate() {
    _inputField = object().get<TextField>();
}

void ForceKeyboard::onEnable() {
    _inputField->selected.add(this, &ForceKeyboard::OnInputFieldSelected);
    _inputField->deselected.add(this, &ForceKeyboard::OnInputFieldDeselected);
}

void ForceKeyboard::onDisable() {
    _inputField->selected.remove(this);
    _inputField->deselected.remove(this);
    OnInputFieldDeselected(); // the field may lose its focus only after this, when nobody listens
}

void ForceKeyboard::OnInputFieldSelected() {
    if (_keyboard && _keyboard->isActive()) return;
    const Ref<Text> placeholder = _inputField->placeholder;
    _keyboard =
        OnScreenKeyboard::open(_inputField->text(), _inputField->isPassword(), placeholder ? placeholder->text : "");
    _updateRoutine.stop();
    _updateRoutine = startRoutine(copyTyping());
}

void ForceKeyboard::OnInputFieldDeselected() {
    if (_keyboard && _keyboard->isActive()) _keyboard->close();
    _keyboard.reset();
    _updateRoutine.stop();
}

Routine ForceKeyboard::copyTyping() {
    while (_keyboard && _keyboard->isActive()) {
        if (_inputField) _inputField->setText(_keyboard->text);
        co_await nextFrame();
    }
    _keyboard.reset();
}

void TabNavigator::onFrame() {
    if (!Input::keyPressed(Key::Tab) || !Control::focused()) return;
    if (const Ref<Control> next = Control::focused()->nextBelow()) next->focus();
}

void InputFieldTypeSwitcher::onCreate() {
    _inputField = object().get<TextField>();
}

void InputFieldTypeSwitcher::SetPasswordMode(bool isPassword) {
    if (_inputField) _inputField->setPassword(isPassword);
}

} // namespace kestrava
