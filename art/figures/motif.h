// Flat designs (eyes, collars, crests, flowers) and their printing on a curved surface. Figures have no textures: a
// print is a skin of triangles that lies just above the surface and follows its faces exactly.
#pragma once

#include "kit/model.h"

namespace art::figures {

struct Patch {
    std::vector<vec2> outline; // convex
    Color color;
    int layer = 0; // higher ones cover lower ones
};

using Motif = std::vector<Patch>;

Motif operator+(Motif motif, const Motif& more);

Motif oval(vec2 centre, vec2 radii, Color color, int corners = 8);
Motif ring(float outer, float inner, Color color, int corners);
// Pointed at both ends.
Motif leaf(vec2 from, vec2 to, float halfWidth, Color color);
// A brush line through points of (x, y, half its width).
Motif stroke(const std::vector<vec3>& points, Color color);

Motif placed(Motif motif, vec2 centre, float scale = 1, float degrees = 0);
Motif raised(Motif motif, int layers = 1);
// With its mirror image across x = 0.
Motif paired(const Motif& motif);

// The motif cast on the surface from the front, or from where a turn of the front by `yaw` degrees towards +x and
// `pitch` upwards leads. Whatever misses the surface is dropped. A print on a bound surface is bound as that is.
Mesh printed(const Mesh& surface, const Motif& motif, float yaw = 0, float pitch = 0, float lift = 0.0025f);

} // namespace art::figures
