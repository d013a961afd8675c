/*
 * Fits a string into a rectangle, measures it for the layout and draws it. All three work from one
 * cache, which is dropped as a whole when the text or a setting that affects its lines changes.
 * Painting asks for the lines that fit its area, then places each by the alignment.
 */
#include "platform/ui/text.h"

#include "platform/ui/quad_list.h"
#include "platform/ui/utf8.h"

namespace kestrava {
namespace {

constexpr float shrinkStep = 0.95f;
constexpr vec2 shadowOffset{0.04f, -0.06f}; // of the text size

} // namespace

const TextLayout& Text::linesIn(vec2 room) const {
    Cache& known = cache();
    if (known.room == room) return known.lines;
    known.room = room;
    // Tries 32, 30.4, 28.88 and so on; the last trial is exactly smallestSize, and only there is
    // text cut.
    for (float trial = size;; trial = std::max(trial * shrinkStep, smallestSize)) {
        known.lines = layOut(trial, room.x);
        // The air above and below the lines may stick out.
        const vec2 allowed = room + vec2(0.1f, (lineHeight - 1) * trial);
        if (glm::all(glm::lessThanEqual(known.lines.extent, allowed))) break;
        if (trial > smallestSize) continue;
        cutToFit(known.lines, font, allowed);
        break;
    }
    return known.lines;
}

float Text::neededWidth() const {
    Cache& known = cache();
    if (!known.width) known.width = layOut(size, unlimitedWidth).extent.x;
    return *known.width;
}

// Measured at full size, so the layout can offer enough room to avoid shrinking.
float Text::neededHeight(float width) const {
    Cache& known = cache();
    if (!known.heightAtWidth || known.heightAtWidth->x != width)
        known.heightAtWidth = {width, layOut(size, width).extent.y};
    return known.heightAtWidth->y;
}

void Text::paint(QuadList& list, const Area& area) const {
    const TextLayout& layout = linesIn(area.size());
    // Y grows upward, so an alignment of 1 puts the block at the top and 0 at the bottom.
    const float top = area.min.y + (area.size().y - layout.extent.y) * alignment.y + layout.extent.y;
    float baseline = top - baselineDepth * layout.size;
    for (const TextLine& line : layout.lines) {
        const vec2 start{area.min.x + (area.size().x - line.width) * alignment.x, baseline};
        if (shadow.a > 0)
            list.addText(line, layout.size, start + shadowOffset * layout.size, shadow * Color(1, 1, 1, color.a));
        list.addText(line, layout.size, start, color);
        baseline -= lineHeight * layout.size;
    }
}

Text::Cache& Text::cache() const {
    // Colour, shadow and alignment are absent because they matter only in paint.
    const auto source = std::tie(text, font, size, smallestSize, wraps);
    if (cached.source != source) cached = {source, decodeUtf8(text)};
    return cached;
}

TextLayout Text::layOut(float textSize, float width) const {
    // Reads the decoded characters from the cache, so callers must have gone through cache()
    // first.
    return layOutText(cached.characters, font, textSize, wraps ? width : unlimitedWidth);
}

} // namespace kestrava
