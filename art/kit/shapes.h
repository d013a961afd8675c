// Solid shapes: white, closed unless asked otherwise, and facing outwards whichever way their points run.
// Round ones come smoothly shaded with crisp ends; pass them through flatShaded for facets.
#pragma once

#include "kit/mesh.h"

namespace art {

enum class Ends { Closed, Open };

// A loop of points, without the first one repeated.
using Ring = std::vector<vec3>;

// An ellipse in the x-z plane about `centre`, starting at +z and turning towards +x.
Ring ellipse(vec3 centre, vec2 radii, int sides);
// `count` points along a smooth curve through the given ones, from the first to the last.
std::vector<vec3> spline(const std::vector<vec3>& points, int count);
// Reads values that are spread evenly from share 0 to share 1.
float valueAlong(const std::vector<float>& values, float share);

Mesh box(vec3 size, vec3 centre = vec3(0));
Mesh ellipsoid(vec3 radii, int sides = 8, int bands = 6);

// A skin over rings of equally many points. A ring may shrink to a point.
Mesh loft(const std::vector<Ring>& rings, Ends ends = Ends::Closed);
// The same over whole vertices, whose colours and skin weights are kept.
Mesh loftVertices(const std::vector<std::vector<Vertex>>& rings, Ends ends = Ends::Closed);

// A profile of (radius, height) points, spun about the y axis.
Mesh lathe(const std::vector<vec2>& profile, int sides, Ends ends = Ends::Closed);

// A round tube along a path. The radii are spread evenly along it: one for a rope, two for a taper, or one a point.
Mesh tube(const std::vector<vec3>& path, const std::vector<float>& radii, int sides, Ends ends = Ends::Closed);
// A section carried along a path without twisting, and scaled as a tube's radii are. Its y starts out towards `up`.
Mesh sweep(const std::vector<vec2>& section, const std::vector<vec3>& path, const std::vector<float>& scales = {1},
           vec3 up = {0, 1, 0}, Ends ends = Ends::Closed);

// A roughly flat ring, concave or not, as one face that turns as the ring does.
Mesh lid(const Ring& ring);
// An outline in the x-y plane, concave or not, as one face that looks along +z.
Mesh polygon(const std::vector<vec2>& outline);
// The same as a flat-shaded plate, from z = -thickness / 2 to thickness / 2.
Mesh extrude(const std::vector<vec2>& outline, float thickness);

// An open, smooth sheet of columns x rows cells; u and v run from 0 to 1. It faces along cross(d/du, d/dv).
Mesh sheet(int columns, int rows, const std::function<vec3(float u, float v)>& pointAt);

} // namespace art
