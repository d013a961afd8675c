// The editing of one line of text: caret, selection and the usual keys. Places count characters, not bytes.
#pragma once

#include "platform/input/key.h"

#include <algorithm>
#include <string>

namespace kestrava {

class LineEditor {
public:
    std::size_t limit = 0; // most characters that can be typed; 0 for no limit
    bool secret = false;   // never copied to the clipboard

    const std::u32string& characters() const { return line; }
    // Puts the caret at the end.
    void replaceAll(std::u32string characters);
    // Takes the place of the selection. Control characters are left out.
    void insert(std::string_view text);
    void press(Key key, bool control, bool shift);

    std::size_t caret() const { return caretPlace; }
    std::size_t selectionStart() const { return std::min(caretPlace, anchor); }
    std::size_t selectionEnd() const { return std::max(caretPlace, anchor); }
    void moveCaret(std::size_t place, bool selecting = false);
    void selectAll();

private:
    bool hasSelection() const { return caretPlace != anchor; }
    std::size_t placeBefore(bool byWord) const;
    std::size_t placeAfter(bool byWord) const;
    void eraseTowards(std::size_t place);
    void pressShortcut(Key key);

    std::u32string line;
    std::size_t caretPlace = 0;
    std::size_t anchor = 0; // the selection's other end
};

} // namespace kestrava
