// Which player names every side can draw. The game's fonts hold Latin, Greek and Cyrillic letters and the kana, so a
// name is made of those, digits, blanks and punctuation; nothing invisible and nothing that reorders the text.
#pragma once

#include <string>
#include <string_view>

namespace kestrava::wire {

constexpr std::size_t longestName = 32; // characters

bool isNameCharacter(char32_t character);

// Empty when the name may be taken, else what is wrong with it, for the player.
std::string nameFault(std::string_view name);

// A name from elsewhere as it may be drawn: invisible and reordering characters dropped, others that no font holds
// shown as "?", at most `longestName` characters. Malformed bytes count as a character that no font holds.
std::string drawableName(std::string_view name);

} // namespace kestrava::wire
