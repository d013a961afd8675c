// One sheet that holds every glyph in use, drawn at the very size at which it appears on the screen.
#pragma once

#include "platform/ui/area.h"
#include "platform/ui/font.h"

#include <unordered_map>

namespace kestrava {

class GlyphAtlas {
public:
    static constexpr int side = 2048;
    static constexpr int offsetSteps = 3;

    struct Entry {
        Area pixels; // from the glyph's origin
        Area region; // of the sheet, in texture coordinates
    };
    struct Rows {
        int first = side;
        int end = 0;
    };

    GlyphAtlas() { clear(); }

    // The glyph moved right by offsetStep / offsetSteps of a pixel. Empty when the sheet has no room for it.
    Entry find(const Glyph& glyph, float pixelSize, int offsetStep);
    // A fully covered spot, so that plain colour is drawn in the same batch as text.
    static Area solidRegion() { return {glm::vec2(1.0f / side), glm::vec2(1.0f / side)}; }

    bool isFull() const { return full; }
    void clear();

    const std::vector<std::uint8_t>& coverage() const { return sheet; }
    // The rows written since the last call.
    Rows takeChangedRows();

private:
    Entry insert(const GlyphPicture& picture);

    std::vector<std::uint8_t> sheet;
    std::unordered_map<std::uint64_t, Entry> entries;
    glm::ivec2 cursor;
    int shelfHeight = 0;
    Rows changed;
    bool full = false;
};

} // namespace kestrava
