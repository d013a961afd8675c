// A piece of scenery, sorted by how its parts are drawn, and the rough solids that most props are built from.
// A prop stands on its origin and shows its front to a viewer who looks along +z.
#pragma once

#include "kit/noise.h"
#include "kit/shapes.h"

namespace art::places {

enum class Surface {
    Solid,
    Ground,  // lit like Solid, but casts no baked shadow
    Leaves,  // sways where alpha is below 1
    Cloth,   // the same, and seen from both sides
    Blossom, // the same, and so luminous that it hardly shades
    Gilt,    // gold leaf, which gleams even out of the key light
    Glow,    // flames and lit paper
    Water,   // alpha runs from 0 at the shore to 1 in the open
    Distant, // flat colour, hardly touched by fog
    Veil,    // blended: shadows, mist, pools of light
};

struct Prop {
    Prop() = default;
    Prop(Mesh mesh, Surface surface = Surface::Solid) { parts[surface] = std::move(mesh); }

    void add(const Mesh& mesh, Surface surface = Surface::Solid) { append(parts[surface], mesh); }
    // `yaw` in degrees: the prop faces a viewer who looks that way.
    void put(const Prop& prop, vec3 position, float yaw = 0, float scale = 1);

    std::map<Surface, Mesh> parts;
};

namespace tones {
constexpr Color timber = rgb(0x4a3426);
constexpr Color plank = rgb(0x9a7650);
constexpr Color straw = rgb(0xd2b673);
constexpr Color stone = rgb(0x96948a);
constexpr Color plaster = rgb(0xf1ead8);
constexpr Color tile = rgb(0x4b5668);
constexpr Color lacquer = rgb(0x221b1b);
} // namespace tones

// The level direction that lies so many degrees from +z towards +x.
vec3 heading(float degrees);
Color withAlpha(Color color, float alpha);

// Flat faces, each a little lighter or darker than the next.
Mesh faceted(const Mesh& mesh, Color color, float variation = 0.05f);
// Moves each point by up to `reach`; points that coincide stay together.
Mesh roughened(Mesh mesh, vec3 reach);
// A box without a bottom that stands on `foot`, and darkens towards it. `taper` scales its top.
Mesh block(vec3 size, vec3 foot, Color color, float taper = 1);
// A square beam between two points.
Mesh beam(vec3 from, vec3 to, float thickness, Color color);
// A thin three-sided stick without ends.
Mesh stick(vec3 from, vec3 to, float radius, Color color);
// A flat-shaded lathe.
Mesh turned(const std::vector<vec2>& profile, int sides, Color color);

} // namespace art::places
