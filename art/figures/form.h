// The shape of nearly every body part and garment: a stack of hoops about the y axis, skinned over and painted in
// bands. It is either a solid, or a curved plate that covers an arc. Both come out closed, so cuts can be capped.
#pragma once

#include "kit/shapes.h"

#include <optional>

namespace art::figures {

enum class Detail { Close, Board };

struct Hoop {
    float y = 0;
    float width = 0, depth = 0; // radii along x and z
    std::optional<Color> color; // from here down to the next hoop that names one
    vec2 centre{0};             // x and z
    float fold = 0;             // how deep the cloth is pleated; close up only
    float tone = 1;             // painted shadow or light, fading towards the neighbouring hoops
    bool closeOnly = false;

    Hoop ahead(float z) const { return with(&Hoop::centre, vec2(centre.x, z)); }
    Hoop aside(float x) const { return with(&Hoop::centre, vec2(x, centre.y)); }
    Hoop folded(float amount) const { return with(&Hoop::fold, amount); }
    Hoop toned(float factor) const { return with(&Hoop::tone, factor); }
    Hoop dyed(Color dye) const { return with(&Hoop::color, std::optional(dye)); }
    Hoop fine() const { return with(&Hoop::closeOnly, true); }
    Hoop grown(float margin) const { return with(&Hoop::width, width + margin).with(&Hoop::depth, depth + margin); }

private:
    template <typename Value>
    Hoop with(Value Hoop::*member, Value value) const {
        Hoop changed = *this;
        changed.*member = value;
        return changed;
    }
};

// The shape `share` of the way from one hoop to another, with no colour of its own.
Hoop between(const Hoop& from, const Hoop& to, float share);

struct Form {
    std::vector<Hoop> hoops; // from the top down
    int sides = 12;
    float square = 0;                              // 0 is an ellipse, 1 nearly a rectangle
    float thickness = 0;                           // of a plate; 0 makes a solid
    vec2 arc{0, 360};                              // of a plate, in degrees from +z towards +x
    std::optional<Color> lining;                   // a plate's back or a solid's lower end; by default darkened
    std::function<vec3(vec3)> bend;                // moves every point
    std::function<Color(int side, Color)> pattern; // recolours a column of faces
};

// `side` counts columns from the start of the arc; between two whole ones the point lies on the flat face.
vec3 pointOn(const Form& form, const Hoop& hoop, float side);

Mesh meshOf(Form form, Detail detail);

// The same form, wider and deeper by these factors.
Form widened(Form form, float across, float through);

} // namespace art::figures
