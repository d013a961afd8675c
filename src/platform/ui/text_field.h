// TextField: one line that the player types, with caret, selection and clipboard.
#pragma once

#include "platform/ui/control.h"
#include "platform/ui/line_editor.h"

namespace kestrava {

class Rect;
class Text;

class TextField final : public Control, public DragListener {
public:
    Event<const std::string&> changed;
    Event<const std::string&> submitted; // by Enter
    Event<const std::string&> selected;  // editing begins
    Event<const std::string&> deselected;

    Ref<Text> label;       // fits its width, pinned to the left of a clipping parent
    Ref<Text> placeholder; // shown while the field is empty
    Ref<Rect> caret;       // both children of the label, pinned to its left
    Ref<Rect> selection;

    const std::string& text() const { return value; }
    // Raises `changed` when the text is new.
    void setText(const std::string& text);
    bool isPassword() const { return editor.secret; }
    void setPassword(bool masked);
    // The most characters that can be typed; 0 for no limit.
    void setLimit(std::size_t characters) { editor.limit = characters; }

    bool onKey(Key key) override;
    void onText(std::string_view typed) override;

private:
    void onEnable() override { show(); }
    void onLateFrame() override;
    void onFocusChanged(bool focused) override;
    void onPointerDown(const PointerEvent& event) override;
    void onClick(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

    void takeEdit();
    void show();
    // From the label's left edge to each place between characters.
    std::vector<float> caretStops() const;
    std::size_t placeAt(vec2 pixel) const;

    LineEditor editor;
    std::string value;
    double lastEditTime = 0;
};

} // namespace kestrava
