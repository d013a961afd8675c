// Breaks a text into lines and places its glyphs.
#pragma once

#include "platform/ui/font.h"

#include <limits>
#include <string_view>
#include <vector>

namespace kestrava {

inline constexpr float unlimitedWidth = std::numeric_limits<float>::infinity();
// Fractions of the text size. The baseline is placed so that capitals stand in the middle of their line.
inline constexpr float lineHeight = 1.25f;
inline constexpr float baselineDepth = 0.95f;

struct PlacedGlyph {
    Glyph glyph;
    float x = 0; // of the pen, from the start of the line
};

struct TextLine {
    std::vector<PlacedGlyph> glyphs; // one for each character
    float width = 0;
};

// Lengths are in the unit of `size`.
struct TextLayout {
    std::vector<TextLine> lines;
    float size = 0;
    glm::vec2 extent;
};

// Lines break at "\n", and where they would pass `width`: between words if possible.
TextLayout layOutText(std::u32string_view text, Font font, float size, float width = unlimitedWidth);
// Drops what lies outside `room`, and ends each line that lost something with an ellipsis.
void cutToFit(TextLayout& layout, Font font, glm::vec2 room);

} // namespace kestrava
