// Picks the words of a game's main line out of PGN, leaving out tags, comments, variations, move numbers and
// annotations. It accepts any bytes.
#pragma once

#include <optional>
#include <string_view>

namespace kestrava {

class MovetextScanner {
public:
    // The text must outlive the scanner and the words it returns.
    explicit MovetextScanner(std::string_view text);

    // None at the end of the text, at the tags of a second game, and when the tags set up another start position.
    // A result such as "1-0" is a word like any other.
    std::optional<std::string_view> nextWord();

private:
    std::string_view take(std::size_t length);
    void skipPast(char closing);
    void readTag();

    std::string_view rest;
    std::size_t openVariations = 0;
    bool gameBegun = false;
};

} // namespace kestrava
