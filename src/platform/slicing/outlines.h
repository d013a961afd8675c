// From the loose segments that a cut leaves to the triangles that close it.
#pragma once

#include "platform/core/math.h"

#include <array>
#include <map>
#include <span>
#include <vector>

namespace kestrava {

using Segments = std::multimap<std::uint32_t, std::uint32_t>; // from one point's number to another's
using Outline = std::vector<std::uint32_t>;
using Triangle = std::array<std::uint32_t, 3>;

// Chains that do not come back to themselves are left out.
std::vector<Outline> closedOutlines(Segments segments);

// The way that triangles wound like the outline face.
vec3 facingOf(std::span<const vec3> outline);

// Triangles, by position in the outline and wound like it. They close it even where it is bent or crosses itself.
std::vector<Triangle> fillOutline(std::span<const vec3> outline);

} // namespace kestrava
