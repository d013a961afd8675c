/*
 * Goes through the text once, cutting pieces off the front of `rest` with `take`. `nextWord`
 * chooses by the first character whether to skip a comment, read a tag, count a bracket or return
 * a word. Once `rest` is empty the scan is over for good, and `readTag` empties it to stop early.
 */
#include "chess/movetext_scanner.h"

#include <algorithm>

namespace kestrava {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view standardStart = "\"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq";
constexpr std::string_view blanks = " \t\r\n\v\f";
constexpr std::string_view wordEnds = " \t\r\n\v\f{[();$";
constexpr std::string_view digits = "0123456789";

// What remains of "12.Nf3+!" is "Nf3"; of "12...", "$14" or "!?", nothing.
std::string_view bareWord(std::string_view word) {
    const std::size_t afterNumber = word.find_first_not_of(digits, word.starts_with('$') ? 1 : 0);
    if (afterNumber == word.npos) return {};
    // Digits go only when a dot follows, so "1-0" stays whole.
    if (word[afterNumber] == '.') word.remove_prefix(std::min(word.find_first_not_of('.', afterNumber), word.size()));
    // A word of signs alone gives npos, and npos + 1 is 0, so nothing is left.
    word = word.substr(0, word.find_last_not_of("+#!?") + 1);
    if (word.ends_with("e.p.")) word.remove_suffix(4);
    return word;
}

} // namespace

MovetextScanner::MovetextScanner(std::string_view text) : rest(text) {
    if (rest.starts_with(byteOrderMark)) take(byteOrderMark.size());
}

// A length past the end, npos included, takes all that is left, so callers pass the result of a
// find unchecked.
std::string_view MovetextScanner::take(std::size_t length) {
    const std::string_view taken = rest.substr(0, length);
    rest.remove_prefix(taken.size());
    return taken;
}

void MovetextScanner::skipPast(char closing) {
    take(rest.find(closing));
    take(1);
}

void MovetextScanner::readTag() {
    std::size_t end = 0;
    for (bool quoted = false; end < rest.size() && (quoted || rest[end] != ']'); ++end) {
        if (rest[end] == '\\')
            ++end;
        else if (rest[end] == '"')
            quoted = !quoted;
        // A stray quote must not swallow the game: a value never goes on after a bracket that ends its line.
        else if (rest.substr(end).starts_with("]\n") || rest.substr(end).starts_with("]\r"))
            break;
    }
    const std::string_view tag = take(end + 1);
    const bool startsElsewhere = tag.starts_with("[FEN ") && tag.find(standardStart) == tag.npos;
    // An Event tag counts as a second game only once a word has been returned.
    if (startsElsewhere || (gameBegun && tag.starts_with("[Event "))) rest = {};
}

std::optional<std::string_view> MovetextScanner::nextWord() {
    for (take(rest.find_first_not_of(blanks)); !rest.empty(); take(rest.find_first_not_of(blanks))) {
        switch (rest.front()) {
        case '{': skipPast('}'); break;
        case ';':
        case '%': skipPast('\n'); break;
        case '[': readTag(); break;
        case '(':
            ++openVariations;
            take(1);
            break;
        case ')':
            // A stray bracket is passed over; below zero the unsigned count would wrap and hide
            // the rest of the game.
            if (openVariations > 0) --openVariations;
            take(1);
            break;
        default:
            // The search starts at 1 so that at least one character is taken, even a word end such
            // as '$'.
            const std::string_view word = bareWord(take(rest.find_first_of(wordEnds, 1)));
            if (word.empty() || openVariations > 0) break;
            gameBegun = true;
            return word;
        }
    }
    return std::nullopt;
}

} // namespace kestrava
