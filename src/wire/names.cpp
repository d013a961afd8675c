#include "wire/names.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kestrava::wire {
namespace {

constexpr char32_t malformed = 0xFFFD;

// Inclusive ranges, in order.
constexpr std::pair<char32_t, char32_t> nameRanges[] = {
    {0x20, 0x7E},  // Basic Latin
    {0xA1, 0xAC},  // Latin-1 signs, less the soft hyphen
    {0xAE, 0x17F}, // Latin-1 letters and Latin Extended-A
    // Greek, in five pieces around the unused places and the lone accents
    {0x386, 0x386},
    {0x388, 0x38A},
    {0x38C, 0x38C},
    {0x38E, 0x3A1},
    {0x3A3, 0x3CE},
    {0x400, 0x45F},   // Cyrillic
    {0x3005, 0x3005}, // the repeat mark
    {0x3041, 0x3094}, // Hiragana, then its voicing marks and repeat marks
    {0x309B, 0x309E},
    {0x30A1, 0x30FE}, // Katakana, with the middle dot and the long-vowel mark
};

// Characters that change how others are laid out, or take no room: the direction marks and embeddings, the joiners,
// the other format characters, and the controls.
bool isInvisible(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0) || character == 0xAD || character == 0x61C ||
           (character >= 0x200B && character <= 0x200F) || (character >= 0x2028 && character <= 0x202E) ||
           (character >= 0x2060 && character <= 0x206F) || character == 0xFEFF ||
           (character >= 0xFFF9 && character <= 0xFFFB) || (character >= 0xE0000 && character <= 0xE007F);
}

// One character from the front of `text`, which it leaves behind; the malformed mark for bytes that are not UTF-8
// as written (overlong forms and surrogates included).
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = lead < 0x80                   ? 1
                       : lead >= 0xC2 && lead < 0xE0 ? 2
                       : lead >= 0xE0 && lead < 0xF0 ? 3
                       : lead >= 0xF0 && lead < 0xF5 ? 4
                                                     : 0;
    if (length == 0 || static_cast<std::size_t>(length) > text.size()) {
        text.remove_prefix(1);
        return malformed;
    }
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (int place = 1; place < length; ++place) {
        const auto byte = static_cast<unsigned char>(text[place]);
        if ((byte & 0xC0) != 0x80) {
            text.remove_prefix(1);
            return malformed;
        }
        character = character << 6 | (byte & 0x3F);
    }
    text.remove_prefix(length);
    constexpr std::array<char32_t, 5> shortest{0, 0, 0x80, 0x800, 0x10000};
    if (character < shortest[length] || character > 0x10FFFF || (character >= 0xD800 && character < 0xE000))
        return malformed;
    return character;
}

void appendUtf8(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    const unsigned char leads[] = {0, 0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(leads[length] | character >> (6 * (length - 1)));
    for (int place = length - 2; place >= 0; --place)
        text += static_cast<char>(0x80 | ((character >> (6 * place)) & 0x3F));
}

} // namespace

bool isNameCharacter(char32_t character) {
    return std::ranges::any_of(
        nameRanges, [&](const auto& range) { return character >= range.first && character <= range.second; });
}

std::string nameFault(std::string_view name) {
    if (name.find_first_not_of(' ') == std::string_view::npos) return "Choose a name";
    std::size_t count = 0;
    bool drawable = true;
    for (std::string_view rest = name; !rest.empty(); ++count)
        drawable = isNameCharacter(takeCharacter(rest)) && drawable;
    if (count > longestName) return "A name has at most 32 characters";
    if (!drawable) return "Names use Latin, Greek, Cyrillic or kana letters, digits and punctuation only";
    return {};
}

std::string drawableName(std::string_view name) {
    std::string shown;
    std::size_t count = 0;
    for (std::string_view rest = name; !rest.empty() && count < longestName;) {
        const char32_t character = takeCharacter(rest);
        if (isInvisible(character)) continue;
        appendUtf8(shown, isNameCharacter(character) ? character : U'?');
        ++count;
    }
    return shown;
}

} // namespace kestrava::wire
