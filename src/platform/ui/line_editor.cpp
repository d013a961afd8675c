/*
 * Edits a line through a caret and an anchor, which are equal when nothing is selected. Keys
 * become a target place, which moveCaret takes as the new caret and eraseTowards as the far end of
 * what goes. Inserting and cutting erase through eraseTowards too, so one routine removes
 * selections.
 */
#include "platform/ui/line_editor.h"

#include "platform/input/device.h"
#include "platform/ui/utf8.h"

namespace kestrava {

void LineEditor::replaceAll(std::u32string characters) {
    line = std::move(characters);
    moveCaret(line.size());
}

void LineEditor::insert(std::string_view text) {
    std::u32string added = decodeUtf8(text);
    std::erase_if(added, [](char32_t character) { return character < 0x20 || character == 0x7f; });
    if (added.empty()) return;
    eraseTowards(caretPlace);
    // Measured once the selection is gone, so its room counts: with a limit of 10 and 8 characters
    // left, 2 more fit. The min keeps the subtraction from wrapping when replaceAll has set a
    // longer line.
    if (limit > 0) added = added.substr(0, limit - std::min(limit, line.size()));
    line.insert(caretPlace, added);
    moveCaret(caretPlace + added.size());
}

void LineEditor::press(Key key, bool control, bool shift) {
    const bool collapses = hasSelection() && !shift;
    switch (key) {
    case Key::Left: return moveCaret(collapses ? selectionStart() : placeBefore(control), shift);
    case Key::Right: return moveCaret(collapses ? selectionEnd() : placeAfter(control), shift);
    case Key::Home: return moveCaret(0, shift);
    case Key::End: return moveCaret(line.size(), shift);
    case Key::Backspace: return eraseTowards(placeBefore(control));
    case Key::Delete: return eraseTowards(placeAfter(control));
    default:
        if (control) pressShortcut(key);
    }
}

void LineEditor::moveCaret(std::size_t place, bool selecting) {
    caretPlace = std::min(place, line.size());
    if (!selecting) anchor = caretPlace;
}

void LineEditor::selectAll() {
    anchor = 0;
    caretPlace = line.size();
}

// By word, it passes spaces and then the word before them: at the end of "ab cd " the word ends at
// 4, the space before it is at 2, and the result is 3.
std::size_t LineEditor::placeBefore(bool byWord) const {
    if (caretPlace == 0) return 0;
    if (!byWord) return caretPlace - 1;
    const std::size_t wordEnd = line.find_last_not_of(' ', caretPlace - 1);
    const std::size_t space = wordEnd == line.npos ? line.npos : line.rfind(' ', wordEnd);
    return space == line.npos ? 0 : space + 1;
}

std::size_t LineEditor::placeAfter(bool byWord) const {
    // Either search may give npos, which min turns into the end of the line.
    return std::min(byWord ? line.find(' ', line.find_first_not_of(' ', caretPlace)) : caretPlace + 1, line.size());
}

// Erases the selection if there is one, else what lies between the caret and the place.
void LineEditor::eraseTowards(std::size_t place) {
    if (!hasSelection()) moveCaret(place, true);
    line.erase(selectionStart(), selectionEnd() - selectionStart());
    moveCaret(selectionStart());
}

void LineEditor::pressShortcut(Key key) {
    if (key == Key::A) selectAll();
    if (key == Key::V) insert(device().clipboardText());
    if ((key == Key::C || key == Key::X) && hasSelection() && !secret) {
        device().setClipboardText(encodeUtf8(line.substr(selectionStart(), selectionEnd() - selectionStart())));
        if (key == Key::X) eraseTowards(caretPlace);
    }
}

} // namespace kestrava
