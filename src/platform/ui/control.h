// Control: what buttons, toggles, sliders and fields share. Whatever is drawn at and below a control glows under the
// pointer, darkens while pressed and greys while disabled, so its sprites and colours stay free for the game to set.
#pragma once

#include "platform/core/event.h"
#include "platform/ui/pointer_listeners.h"
#include "platform/ui/wash.h"

#include <string_view>

namespace kestrava {

class Control : public Component, public PointerListener {
public:
    bool interactable = true;
    bool showsState = true; // false keeps its look the same throughout

    // Running and interactable, in no Group that is not.
    bool usable() const;
    // Whether something else would catch a tap on its middle. Being scrolled out of view does not count.
    bool isCovered() const;

    // The keyboard goes to the focused control. A press elsewhere clears the focus.
    static Ref<Control> focused();
    static void clearFocus();
    void focus();
    bool hasFocus() const { return focused().get() == this; }
    // The nearest usable, uncovered control lower on the screen, or none.
    Ref<Control> nextBelow() const;

    // Returns whether the key was used.
    virtual bool onKey(Key) { return false; }
    virtual void onText(std::string_view) {}

    Wash wash() const;

protected:
    virtual void onFocusChanged(bool /*focused*/) {}

    void onPointerEnter() override { touch->hovered = true; }
    void onPointerExit() override { touch->hovered = false; }
    void onPointerDown(const PointerEvent&) override { touch->pressed = true; }
    void onPointerUp(const PointerEvent&) override { touch->pressed = false; }
    void onDisable() override;

private:
    struct Touch {
        bool hovered = false;
        bool pressed = false;
    };

    bool allowed() const;

    Uncopied<Touch> touch;
};

} // namespace kestrava
