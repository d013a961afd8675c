/*
 * Converts between UTF-8 bytes and code points. Decoding takes one character at a time off the
 * front and always consumes at least one byte, so malformed input cannot stall it. Encoding does
 * not check its input.
 */
#include "platform/ui/utf8.h"

#include <bit>

namespace kestrava {
namespace {

constexpr char32_t replacement = 0xfffd;
constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 has three. A single one marks a continuation
    // byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;

    char32_t character = lead & (0x7f >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that does not belong stays in the text and is read as a new start, so E2 41
        // becomes U+FFFD and "A".
        if (text.empty() || (text.front() & 0xc0) != 0x80) return replacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    const bool surrogate = character >= 0xd800 && character <= 0xdfff;
    // Refuses numbers written with more bytes than they need: C0 80 gives 0, below 0x80.
    return character < smallestOfLength[length] || character > 0x10ffff || surrogate ? replacement : character;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // Only the low byte survives the cast. For U+20AC two bytes trail, the marker ends in E0,
        // and the result is E2 82 AC.
        const char32_t marker = trailing == 0 ? 0 : 0xff80 >> trailing;
        text += static_cast<char>(marker | character >> 6 * trailing);
        while (trailing-- > 0) text += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3f));
    }
    return text;
}

} // namespace kestrava
