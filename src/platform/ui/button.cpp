/*
 * Sends taps, keys and calls to click() through one path, which raises the shared event and then
 * lets the control act.
 */
#include "platform/ui/button.h"

#include "platform/core/lasting.h"
#include "platform/core/scene_object.h"

namespace kestrava {
namespace {

struct AnyClick : Event<> {};

} // namespace

void TapControl::click() {
    if (!usable()) return;
    anyClicked().raise();
    act();
}

Event<>& TapControl::anyClicked() {
    return lasting<AnyClick>();
}

bool TapControl::onKey(Key key) {
    // False leaves the key unhandled.
    if ((key != Key::Enter && key != Key::Space) || isCovered()) return false;
    click();
    return true;
}

void Toggle::setOn(bool state) {
    // Compared before setOnSilently() overwrites it; listeners then hear of the change with the
    // looks already switched.
    const bool isNew = state != on;
    setOnSilently(state);
    if (isNew) changed.raise(state);
}

void Toggle::setOnSilently(bool state) {
    on = state;
    setActive(onLook, on);
    setActive(offLook, !on);
}

} // namespace kestrava
