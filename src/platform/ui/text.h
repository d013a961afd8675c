// Text: UTF-8 writing in a Rect. Too long for its room, it first shrinks and then ends in an ellipsis.
#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/text_layout.h"

namespace kestrava {

class Text final : public Graphic, public Measurable {
public:
    explicit Text(std::string text = {}) : text(std::move(text)) {}

    std::string text;
    Font font = Font::Body;
    float size = 32;         // canvas units
    float smallestSize = 26; // that it may shrink to
    vec2 alignment = Anchor::left;
    bool wraps = true;
    Color shadow{0}; // for writing that stands straight on the scene

    // The lines as they appear in a rectangle of that size.
    const TextLayout& linesIn(vec2 room) const;

    float neededWidth() const override;
    float neededHeight(float width) const override;
    void paint(QuadList& list, const Area& area) const override;

private:
    struct Cache {
        std::tuple<std::string, Font, float, float, bool> source;
        std::u32string characters;
        std::optional<float> width;
        std::optional<vec2> heightAtWidth;
        std::optional<vec2> room;
        TextLayout lines;
    };

    Cache& cache() const;
    TextLayout layOut(float textSize, float width) const;

    mutable Cache cached;
};

} // namespace kestrava
