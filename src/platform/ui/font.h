// The three typefaces, as glyph measurements and glyph pictures.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace kestrava {

enum class Font : std::uint8_t { Body, Bold, Brush };

// Lengths are fractions of the text size.
struct Glyph {
    Font font = Font::Body; // where the asked font lacks a character, another lends it
    std::uint32_t index = 0;
    float advance = 0;
    float shift = 0; // from the pen to the glyph's origin
};

struct GlyphPicture {
    glm::ivec2 size;
    glm::ivec2 topLeft;                 // from the glyph's origin, y up
    std::vector<std::uint8_t> coverage; // top row first
};

// The first use of a font reads its asset, and throws when that is missing or broken.
Glyph findGlyph(Font font, char32_t character);
float kerning(const Glyph& left, const Glyph& right);
// `offset` (0 to 1 pixel) moves the glyph right, which keeps the spacing of small text even.
GlyphPicture drawGlyph(const Glyph& glyph, float pixelSize, float offset);

} // namespace kestrava
