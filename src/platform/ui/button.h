// Button and Toggle: the controls that answer a tap.
#pragma once

#include "platform/ui/control.h"

#include <optional>

namespace kestrava {

// A control that acts on a tap, and on Enter or Space while it has the focus.
class TapControl : public Control {
public:
    // Does what a tap does, unless the control is disabled.
    void click();
    // Raised before any such control acts, for the sound of it.
    static Event<>& anyClicked();

    bool onKey(Key key) override;

protected:
    virtual void act() = 0;
    void onClick(const PointerEvent&) override { click(); }
};

class Button final : public TapControl {
public:
    Event<> clicked;
    std::optional<Key> shortcut; // clicks it while nothing covers it

private:
    void act() override { clicked.raise(); }
};

class Toggle final : public TapControl {
public:
    Event<bool> changed;
    Ref<SceneObject> onLook; // each active in its state only; either may be unset
    Ref<SceneObject> offLook;

    bool isOn() const { return on; }
    // Raises `changed` when the state is new.
    void setOn(bool state);
    void setOnSilently(bool state);

private:
    void act() override { setOn(!on); }

    bool on = false;
};

} // namespace kestrava
