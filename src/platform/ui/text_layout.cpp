/*
 * Breaks text into lines by adding glyphs until one passes the width, then falling back to the
 * last space. Each glyph records its pen position, which lets a line be shortened without
 * measuring it again. Cutting to a room uses the same steps to drop glyphs and add an ellipsis,
 * and the extent is measured again after it.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>

namespace kestrava {
namespace {

// Forgives the rounding in a width that was measured from this very text.
constexpr float tolerance = 0.05f;

void append(TextLine& line, const Glyph& glyph, float size) {
    if (!line.glyphs.empty()) line.width += kerning(line.glyphs.back().glyph, glyph) * size;
    line.glyphs.push_back({glyph, line.width});
    line.width += glyph.advance * size;
}

void keepFirst(TextLine& line, std::size_t count) {
    if (count >= line.glyphs.size()) return;
    // The first dropped glyph's pen position becomes the new width, so it must be read before the
    // resize.
    line.width = line.glyphs[count].x;
    line.glyphs.resize(count);
}

TextLine takeLine(std::u32string_view& paragraph, Font font, float size, float width) {
    TextLine line;
    std::size_t count = 0;
    for (; count < paragraph.size(); ++count) {
        append(line, findGlyph(font, paragraph[count]), size);
        // The first character is taken even if it is too wide; otherwise the caller's loop would
        // never end.
        if (line.width <= width + tolerance || count == 0) continue;
        // The space itself is dropped. If "ab cd" overflows at "d", the line keeps "ab" and the
        // rest starts at "c".
        const std::size_t space = paragraph.rfind(' ', count);
        const bool betweenWords = space != std::u32string_view::npos && space > 0;
        keepFirst(line, betweenWords ? space : count);
        if (betweenWords) count = space + 1;
        break;
    }
    paragraph.remove_prefix(count);
    return line;
}

void measure(TextLayout& layout) {
    // Needs at least one line; both callers see to that.
    layout.extent = {std::ranges::max(layout.lines, {}, &TextLine::width).width,
                     static_cast<float>(layout.lines.size()) * lineHeight * layout.size};
}

} // namespace

TextLayout layOutText(std::u32string_view text, Font font, float size, float width) {
    TextLayout layout{.size = size};
    // The "<=" gives empty text one line, and a final "\n" an empty line after it.
    for (std::size_t start = 0; start <= text.size();) {
        std::u32string_view paragraph = text.substr(start, text.find('\n', start) - start);
        start += paragraph.size() + 1;
        do {
            layout.lines.push_back(takeLine(paragraph, font, size, width));
        } while (!paragraph.empty());
    }
    measure(layout);
    return layout;
}

void cutToFit(TextLayout& layout, Font font, glm::vec2 room) {
    // Keeps one line however low the room is. At size 32 a line takes 40, so a height of 100 holds
    // two.
    const auto fitting = static_cast<std::size_t>(std::max(1.0f, (room.y + tolerance) / (lineHeight * layout.size)));
    const bool losesLines = layout.lines.size() > fitting;
    if (losesLines) layout.lines.resize(fitting);

    const Glyph ellipsis = findGlyph(font, U'…');
    for (TextLine& line : layout.lines) {
        // The last line kept gets an ellipsis even if it fits, since lines after it were lost.
        if (line.width <= room.x + tolerance && !(losesLines && &line == &layout.lines.back())) continue;
        while (!line.glyphs.empty() && line.width + ellipsis.advance * layout.size > room.x)
            keepFirst(line, line.glyphs.size() - 1);
        append(line, ellipsis, layout.size);
    }
    measure(layout);
}

} // namespace kestrava
