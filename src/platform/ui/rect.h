// Rect: the place of an interface object within its parent. The interface ignores the objects' 3D transforms.
//
// Lengths are canvas units, y up. The screen is always at least 1920 by 1080 units, and longer on one axis when the
// window has another shape.
#pragma once

#include "platform/core/scene_object.h"
#include "platform/ui/placement.h"

#include <array>
#include <optional>

namespace kestrava {

// Points of a rectangle, as fractions of its size.
namespace Anchor {
inline constexpr vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
} // namespace Anchor

// Pixels for one canvas unit.
float canvasScale();
// The screen in canvas units.
vec2 canvasSize();

enum class Sizing {
    Fixed, // `size`, plus the distance between the anchors
    Fit,   // what its own text or layout needs, and at least `size`
    Fill   // what the parent's row or column has to spare
};

class Rect final : public Component {
public:
    vec2 anchorMin = Anchor::center; // in the parent
    vec2 anchorMax = Anchor::center;
    vec2 pivot = Anchor::center;
    vec2 position; // of the pivot, from the anchor; a parent's layout writes it
    vec2 size;
    float rotation = 0; // degrees, anticlockwise
    vec2 scale{1};

    std::array<Sizing, 2> sizing{}; // width, height
    float share = 1;                // weight among siblings that fill
    bool ignoresLayout = false;     // placed by its anchors even in a row, column or grid
    bool clips = false;             // nothing below is drawn or hit outside it

    // Puts that point of this rectangle on the same point of the parent, moved by `offset`.
    void pin(vec2 anchor, vec2 offset = {});
    // Covers the parent, but for the margins.
    void stretch(Margins margins = {});
    // Changes the parent and stays where it is on the screen.
    void moveInto(Ref<SceneObject> parent);

    // These follow the fields at once, but layouts only act at the end of the frame or on layOutNow().
    vec2 extent() const;
    // In its own units, which start at the pivot.
    Area area() const { return areaOf(extent()); }
    Placement placement() const;
    Area screenArea() const { return placement().toScreen(area()); }
    // Of the pivot, in pixels: `card->setScreenPosition(event.position)` follows the pointer.
    vec2 screenPosition() const { return placement().origin; }
    void setScreenPosition(vec2 pixel);

    // The same for code that walks down the tree and knows the parent's already.
    vec2 extentIn(vec2 parentExtent) const;
    Area areaOf(vec2 ownExtent) const { return {-pivot * ownExtent, (1.0f - pivot) * ownExtent}; }
    Placement placementIn(const Placement& parent, const Area& parentArea) const;

    // What layout made of an axis that is not Fixed.
    std::array<std::optional<float>, 2> laidOut;
};

// A rectangle's own units as seen from the screen; by default the whole screen's.
struct RectFrame {
    Placement placement{{}, glm::mat2(canvasScale())};
    Area area{{}, canvasSize()};

    // The frame that the object's Rect is anchored in.
    static RectFrame around(const SceneObject& object);
    RectFrame enter(const Rect& child) const;
};

} // namespace kestrava
