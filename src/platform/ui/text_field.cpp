/*
 * Edits one line of text and shows it with a caret and a selection. The editor holds the
 * characters and the caret, while the UTF-8 value is a copy for the outside. Each change to the
 * characters passes through takeEdit, which renews that copy, passes it to the on-screen keyboard,
 * redraws and raises the event. While focused, the field is also redrawn every frame for the
 * blinking caret.
 */
#include "platform/ui/text_field.h"

#include "platform/core/game_clock.h"
#include "platform/input/device.h"
#include "platform/input/input.h"
#include "platform/input/on_screen_keyboard.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"

namespace kestrava {
namespace {

constexpr double blinkSeconds = 1.1;

} // namespace

void TextField::setText(const std::string& text) {
    // Setting the same text again leaves the caret alone and raises nothing.
    if (text == value) return;
    editor.replaceAll(decodeUtf8(text));
    takeEdit();
}

void TextField::setPassword(bool masked) {
    editor.secret = masked;
    show();
}

bool TextField::onKey(Key key) {
    if (key == Key::Enter || key == Key::Escape) {
        if (const auto keyboard = OnScreenKeyboard::current())
            keyboard->close(key == Key::Enter ? OnScreenKeyboard::Status::Done : OnScreenKeyboard::Status::Cancelled);
        clearFocus();
        // Handlers get a copy, so one that empties the field does not change the string it is
        // reading.
        if (key == Key::Enter) submitted.raise(std::string(value));
    } else if (usable()) {
        editor.press(key, Input::controlHeld(), Input::shiftHeld());
        takeEdit();
    }
    return true;
}

void TextField::onText(std::string_view typed) {
    if (!usable()) return;
    editor.insert(typed);
    takeEdit();
}

void TextField::onLateFrame() {
    if (hasFocus()) show();
}

void TextField::onFocusChanged(bool focused) {
    device().setTyping(focused);
    focused ? editor.selectAll() : editor.moveCaret(editor.characters().size());
    lastEditTime = GameClock::unscaledNow();
    show();
    (focused ? selected : deselected).raise(std::string(value));
}

void TextField::onPointerDown(const PointerEvent& event) {
    // Found before focus() because gaining focus redraws the line and may slide it, which would
    // put another character under the pointer.
    const std::size_t place = placeAt(event.position);
    focus();
    // Comes after focus(), whose handler selects everything; the press then sets the caret where
    // it landed.
    editor.moveCaret(place, Input::shiftHeld());
    lastEditTime = GameClock::unscaledNow();
}

void TextField::onClick(const PointerEvent& event) {
    if (event.tapCount > 1) editor.selectAll();
}

void TextField::onDrag(const PointerEvent& event) {
    editor.moveCaret(placeAt(event.position), true);
}

void TextField::takeEdit() {
    lastEditTime = GameClock::unscaledNow();
    const std::string edited = encodeUtf8(editor.characters());
    // Caret moves also come through here, and they leave the value equal, so they raise no event.
    const bool isNew = std::exchange(value, edited) != edited;
    if (const auto keyboard = OnScreenKeyboard::current(); keyboard && hasFocus()) keyboard->text = value;
    show();
    if (isNew) changed.raise(edited);
}

void TextField::show() {
    // One dot for each character, so places in the label still match places in the editor.
    label->text = editor.secret ? encodeUtf8(std::u32string(editor.characters().size(), U'•')) : value;
    if (placeholder) placeholder->setEnabled(value.empty());
    const bool editing = hasFocus();
    // The phase starts at the last edit, so the caret is lit for the first 0.55 s after each one.
    const bool caretLit = std::fmod(GameClock::unscaledNow() - lastEditTime, blinkSeconds) < blinkSeconds / 2;
    caret->object().setActive(editing && caretLit);
    selection->object().setActive(editing);

    Rect& line = *label->object().get<Rect>();
    if (!editing) {
        line.position.x = 0;
        return;
    }
    const std::vector<float> stops = caretStops();
    caret->position.x = stops[editor.caret()];
    selection->position.x = stops[editor.selectionStart()];
    selection->size.x = stops[editor.selectionEnd()] - selection->position.x;

    // The line slides sideways just enough to keep the caret in view.
    const float room = std::max(RectFrame::around(label->object()).area.size().x - caret->size.x, 0.0f);
    // Keeping room at zero or more keeps these bounds in order, as std::clamp requires. With room
    // 100, caret at 250 and nothing hidden, 150 gets hidden.
    const float hidden = std::clamp(-line.position.x, caret->position.x - room, caret->position.x);
    // After a deletion this pulls the line back, so no gap opens at its right while text is hidden
    // at its left.
    line.position.x = -std::clamp(hidden, 0.0f, std::max(stops.back() - room, 0.0f));
}

// One more stop than characters, the last being the line's end; an empty field has the single stop
// 0. It measures the label's text, so show() must set that first.
std::vector<float> TextField::caretStops() const {
    const TextLayout layout = layOutText(decodeUtf8(label->text), label->font, label->size);
    std::vector<float> stops;
    for (const PlacedGlyph& glyph : layout.lines.front().glyphs) stops.push_back(glyph.x);
    stops.resize(editor.characters().size() + 1, layout.lines.front().width);
    return stops;
}

std::size_t TextField::placeAt(vec2 pixel) const {
    const float x = label->object().get<Rect>()->placement().toLocal(pixel).x;
    const std::vector<float> stops = caretStops();
    return static_cast<std::size_t>(
        std::ranges::min_element(stops, {}, [x](float stop) { return std::abs(stop - x); }) - stops.begin());
}

} // namespace kestrava
