/*
 * Draws glyphs on demand and packs them into one square sheet, in shelves filled from left to
 * right and from the top down. Entries stay put until clear() empties the sheet. A glyph that
 * found no room is remembered as empty, so after isFull() turns true a clear() is needed before it
 * can appear.
 */
#include "platform/ui/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestrava {
namespace {

constexpr float sizeSteps = 8; // in a pixel

} // namespace

GlyphAtlas::Entry GlyphAtlas::find(const Glyph& glyph, float pixelSize, int offsetStep) {
    // Sizes are rounded to an eighth of a pixel to share entries: 20.3 becomes 162 steps and is
    // drawn at 20.25.
    const auto steps = static_cast<std::uint64_t>(std::lround(pixelSize * sizeSteps));
    const std::uint64_t key = steps << 32 | glyph.index << 8 | static_cast<unsigned>(glyph.font) << 4 | offsetStep;
    const auto [entry, isNew] = entries.try_emplace(key);
    if (isNew)
        entry->second = insert(
            drawGlyph(glyph, static_cast<float>(steps) / sizeSteps, static_cast<float>(offsetStep) / offsetSteps));
    return entry->second;
}

void GlyphAtlas::clear() {
    sheet.assign(std::size_t{side} * side, 0);
    entries.clear();
    cursor = {};
    shelfHeight = 0;
    full = false;
    // Must be the first insertion, as solidRegion() points at the corner where these four texels
    // meet.
    insert({.size{2, 2}, .coverage{255, 255, 255, 255}});
    // Set last, since insert() would mark just its own two rows and the wiped ones must be taken
    // too.
    changed = {0, side};
}

GlyphAtlas::Rows GlyphAtlas::takeChangedRows() {
    return std::exchange(changed, {});
}

GlyphAtlas::Entry GlyphAtlas::insert(const GlyphPicture& picture) {
    if (picture.coverage.empty()) return {};
    const glm::ivec2 size = picture.size;
    if (cursor.x + size.x > side) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (size.x > side || cursor.y + size.y > side) {
        full = true;
        return {};
    }

    for (int row = 0; row < size.y; ++row)
        std::copy_n(&picture.coverage[static_cast<std::size_t>(row) * size.x], size.x,
                    &sheet[static_cast<std::size_t>(cursor.y + row) * side + cursor.x]);
    changed = {std::min(changed.first, cursor.y), std::max(changed.end, cursor.y + size.y)};

    // Sheet rows run downward while glyph pixels run upward, so the lower edge takes the larger
    // row.
    Entry entry{
        {picture.topLeft - glm::ivec2(0, size.y), picture.topLeft + glm::ivec2(size.x, 0)},
        {glm::vec2(cursor.x, cursor.y + size.y) / float{side}, glm::vec2(cursor.x + size.x, cursor.y) / float{side}}};
    cursor.x += size.x + 1;
    shelfHeight = std::max(shelfHeight, size.y + 1);
    return entry;
}

} // namespace kestrava
