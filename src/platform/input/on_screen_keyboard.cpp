/*
 * Keeps at most one keyboard session active and switches the device's text entry on and off with
 * it.
 */
#include "platform/input/on_screen_keyboard.h"

#include "platform/input/device.h"

namespace kestrava {
namespace {

// Weak, so a session ends with its last holder.
std::weak_ptr<OnScreenKeyboard> latest;

} // namespace

std::shared_ptr<OnScreenKeyboard> OnScreenKeyboard::open(std::string text, bool secure, std::string placeholder) {
    // Must come before setTyping(true), since closing switches typing off.
    if (const auto previous = current()) previous->close();
    auto keyboard = std::make_shared<OnScreenKeyboard>();
    keyboard->text = std::move(text);
    keyboard->secure = secure;
    keyboard->placeholder = std::move(placeholder);
    latest = keyboard;
    device().setTyping(true);
    return keyboard;
}

std::shared_ptr<OnScreenKeyboard> OnScreenKeyboard::current() {
    auto keyboard = latest.lock();
    return keyboard && keyboard->isActive() ? keyboard : nullptr;
}

void OnScreenKeyboard::close(Status outcome) {
    // A later close neither changes the outcome nor stops a newer session's typing.
    if (!isActive()) return;
    status = outcome;
    device().setTyping(false);
}

} // namespace kestrava
