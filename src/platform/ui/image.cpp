/*
 * Paints a sprite or plain colour into a rectangle by adding quads to a list. paint() narrows the
 * list's clip for a partial fill and puts it back afterwards, while the fit decides whether the
 * rectangle, the texture region or neither is cropped.
 */
#include "platform/ui/image.h"

#include "platform/ui/quad_list.h"

#include <array>

namespace kestrava {
namespace {

// Textures start at their top row.
constexpr Area wholeTexture{{0, 1}, {1, 0}};

Area middleOf(const Area& area, vec2 fraction) {
    return {area.at(0.5f - fraction / 2.0f), area.at(0.5f + fraction / 2.0f)};
}

} // namespace

void Image::paint(QuadList& list, const Area& area) const {
    if (area.empty() || fill <= 0) return;
    const Area outerClip = list.clip;
    // Clipping leaves the picture unsqueezed, and intersecting keeps any clip already in force.
    if (fill < 1) list.clip = outerClip.intersection(list.placement.toScreen(Area{area.min, area.at({fill, 1})}));
    if (sprite) {
        paintSprite(list, area);
    } else if (solid) {
        list.addColor(area, color);
    }
    list.clip = outerClip;
}

void Image::paintSprite(QuadList& list, const Area& area) const {
    // Canvas units per pixel. For a 100 by 100 sprite in a 200 by 100 area this is (2, 1): Contain
    // uses the middle (0.5, 1) of the area, Cover the middle (1, 0.5) of the texture.
    const vec2 stretch = area.size() / vec2(sprite->width, sprite->height);
    if (fit == Fit::Contain) {
        list.addPicture(sprite, middleOf(area, std::min(stretch.x, stretch.y) / stretch), wholeTexture, color);
    } else if (fit == Fit::Cover) {
        list.addPicture(sprite, area, middleOf(wholeTexture, stretch / std::max(stretch.x, stretch.y)), color);
    } else if (sprite->border == vec4(0)) {
        list.addPicture(sprite, area, wholeTexture, color);
    } else {
        paintSliced(list, area);
    }
}

void Image::paintSliced(QuadList& list, const Area& area) const {
    // Left and bottom, the sides at the area's minimum. `after` holds right and top.
    const vec2 before{sprite->border[0], sprite->border[3]};
    const vec2 after{sprite->border[2], sprite->border[1]};
    // Borders that would not fit shrink together, so that corners keep their shape.
    const vec2 room = area.size() / glm::max(before + after, 0.001f);
    // Two borders of 20 in a width of 30 give 0.75, so both become 15 wide and the middle column
    // vanishes.
    const float scale = std::min({borderScale, room.x, room.y});
    const vec2 pixels(sprite->width, sprite->height);

    const std::array cuts{area.min, area.min + before * scale, area.max - after * scale, area.max};
    // The same four lines on the texture, unaffected by the scale: a border of 16 in 64 pixels
    // cuts at a quarter.
    const std::array regions{wholeTexture.min, wholeTexture.at(before / pixels), wholeTexture.at(1.0f - after / pixels),
                             wholeTexture.max};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& lines) {
                return Area{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            list.addPicture(sprite, cell(cuts), cell(regions), color);
        }
    }
}

} // namespace kestrava
