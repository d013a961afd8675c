// Flat colour, as a print has it: shapes that lie in the x-z plane and face up. Their (x, y) is the world's (x, z).
// A shape on a higher layer lies a hair above those on lower ones.
#pragma once

#include "places/prop.h"

namespace art::places {

using Line = std::vector<vec2>;

constexpr float layerGap = 0.004f;

Mesh patch(const Line& outline, Color color, int layer = 0);
Mesh rectangle(vec2 low, vec2 high, Color color, int layer = 0);
// A disc whose edge strays by the share `wobble`.
Mesh blot(vec2 centre, vec2 radii, int sides, Color color, int layer = 0, float wobble = 0);
// A brush stroke; its widths are spread evenly along it.
Mesh stroke(const Line& line, const std::vector<float>& widths, Color color, int layer = 0);
// A disc that fades to nothing at its edge, for a Veil.
Mesh softSpot(vec2 centre, vec2 radii, Color color, int sides = 10);
// A five-petalled blossom in a ring, of radius 1.
Mesh crest(Color color, int layer = 0);

Line curve(const Line& points, int count);
// Angles in degrees, as for `heading`.
Line arc(vec2 centre, vec2 radii, float from, float to, int count);

// Stands a drawing up, so that its y is the height and it faces a viewer who looks along +z.
Mesh upright(Mesh drawing);
// The part of a mesh between two values of x.
Mesh slice(const Mesh& mesh, float left, float right);

} // namespace art::places
