// Image: a sprite, a camera's picture or a plain colour in a Rect. `color` tints it.
#pragma once

#include "platform/assets/texture.h"
#include "platform/ui/graphic.h"

namespace kestrava {

class Image final : public Graphic {
public:
    enum class Fit {
        Stretch, // as a nine-slice when the sprite has borders
        Contain, // whole, in its own proportions
        Cover    // in its own proportions, cropped to the rectangle
    };

    explicit Image(Sprite sprite = {}, Fit fit = Fit::Stretch) : sprite(std::move(sprite)), fit(fit) {}

    Sprite sprite;
    Fit fit;
    bool solid = false;    // with no sprite, paint plain colour rather than nothing
    float borderScale = 1; // canvas units for one pixel of a nine-slice's border
    float fill = 1;        // how much of it shows, from the left

    void paint(QuadList& list, const Area& area) const override;

private:
    void paintSprite(QuadList& list, const Area& area) const;
    void paintSliced(QuadList& list, const Area& area) const;
};

} // namespace kestrava
