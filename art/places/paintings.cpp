/*
 * Composes a picture from flat patches, strokes and blots on a fixed canvas, then fits it to the
 * size asked for. painting lays the gold ground and clouds, lets one motif add its shapes, and
 * trims and scales the result. Overlap is settled by the layer number and not by the order of the
 * calls: sun, moon and distance are on 1, clouds on 2, and the motif's foreground above them.
 * Helpers append to the caller's mesh and leave what it already holds.
 */
#include "places/paintings.h"

namespace art::places {
namespace {

constexpr Color leaf = rgb(0xe2b552);
constexpr Color bark = rgb(0x4a3024);
// Motifs are drawn on a sheet of this size, and then scaled.
const vec2 canvas{8, 3};

void addCloud(Mesh& mesh, vec2 centre, float length, Color color, int layer) {
    for (const vec2& shift : Line{{0, 0}, {length * 0.3f, 0.2f}}) {
        // Angles count from the top, so this half circle caps the right end and the next one the
        // left; the patch joins them with straight sides. A length of 1.6 gives a bar 1.84 long
        // and 0.24 thick.
        Line outline = arc(centre + shift + vec2(length / 2, 0), vec2(0.12f), 0, 180, 4);
        for (const vec2& point : arc(centre + shift - vec2(length / 2, 0), vec2(0.12f), 180, 360, 4))
            outline.push_back(point);
        append(mesh, patch(outline, color, layer));
    }
}

void addPine(Mesh& mesh) {
    append(mesh, blot({2.75f, 2.15f}, vec2(0.5f), 14, palette::vermilion, 1));
    append(mesh, patch(curve({{-4, 0}, {-3.2f, 0.5f}, {-1.8f, 0.35f}, {-0.3f, 0}}, 8), rgb(0x4f7048), 1));
    append(mesh, stroke(curve({{-2.7f, 0.15f}, {-2.1f, 0.9f}, {-2.4f, 1.6f}, {-1.3f, 2.2f}, {0, 2.4f}}, 10),
                        {0.6f, 0.36f, 0.25f, 0.06f}, bark, 3));
    append(mesh, stroke(curve({{-2.1f, 1}, {-0.9f, 1.4f}, {0.3f, 1}, {2.2f, 1.1f}}, 8), {0.24f, 0.04f}, bark, 3));
    append(mesh, stroke({{-2.4f, 1.6f}, {-2.9f, 1.7f}, {-3.3f, 2}}, {0.16f, 0.05f}, bark, 3));
    // x and y are the pad's centre and z is its size. Each pad is a dark dome with a smaller light
    // one shifted up on it, and both cover the bark on layer 3.
    for (const vec3& pad : {vec3(-3.2f, 1.95f, 0.68f),
                            {-2, 2.35f, 0.75f},
                            {-0.8f, 2.45f, 0.7f},
                            {0.35f, 2.25f, 0.6f},
                            {-0.7f, 1.5f, 0.62f},
                            {0.7f, 1.12f, 0.66f},
                            {2, 1.05f, 0.58f}}) {
        append(mesh, patch(arc(pad, vec2(1, 0.55f) * pad.z, -100, 100, 7), rgb(0x24483a), 4));
        append(mesh, patch(arc(vec2(pad) + vec2(0, 0.12f), vec2(0.72f, 0.36f) * pad.z, -90, 90, 6), rgb(0x4f8055), 5));
    }
}

void addWaves(Mesh& mesh) {
    append(mesh, blot({-1.8f, 1.9f}, vec2(0.62f), 14, palette::vermilion, 1));
    append(mesh, patch({{-0.4f, 0.6f}, {1.1f, 1.6f}, {1.75f, 2.5f}, {2.15f, 2.5f}, {2.8f, 1.6f}, {4, 0.8f}, {4, 0.6f}},
                       rgb(0x55688c), 1));
    // The snow shares the two summit points with the mountain, and its outer corners lie on the
    // slopes, so it needs changing whenever the outline above does.
    append(mesh,
           patch({{1.4f, 2}, {1.75f, 2.5f}, {2.15f, 2.5f}, {2.5f, 2}, {2.15f, 2.15f}, {1.95f, 1.9f}, {1.75f, 2.15f}},
                 palette::paper, 2));
    // The front row is shifted by half a wave and takes layers 5 and 6, over the rear row's 3 and
    // 4. Its last wave is at x = 4, and the limit of 4.1 leaves room for rounding in the sum.
    // Waves that run past the canvas are cut off in painting.
    for (int row = 0; row < 2; ++row)
        for (float x = -3.2f - 0.8f * row; x < 4.1f; x += 1.6f) {
            const vec2 centre{x, 0.42f * (1 - row)};
            append(mesh,
                   patch(arc(centre, {0.9f, 0.66f}, -90, 90, 7), row ? palette::indigo : rgb(0x36608a), 3 + 2 * row));
            append(mesh, stroke(arc(centre, {0.7f, 0.5f}, -70, 70, 5), {0, 0.13f, 0}, palette::paper, 4 + 2 * row));
        }
    // Fills the water behind the rear row, whose arcs end at 0.42.
    append(mesh, rectangle({-4, 0}, {4, 0.43f}, palette::indigo, 2));
}

void addPlum(Mesh& mesh) {
    // A fixed seed of its own, so the plum looks the same wherever it is painted.
    Dice dice(3);
    append(mesh, blot({-2.4f, 2}, vec2(0.6f), 14, rgb(0xfff3d6), 1));
    append(mesh, stroke(curve({{-3.9f, 0.5f}, {-2, 0.65f}, {-0.5f, 0.3f}, {1.5f, 0.2f}}, 8), {0.1f, 0.5f, 0.3f, 0},
                        rgb(0x36507a), 1));
    // The second and third boughs start at points of the first, which keeps them joined to it.
    for (const Line& bough :
         {Line{{3.2f, 0.1f}, {2.6f, 1}, {1.4f, 1.3f}, {0.6f, 2}, {-0.7f, 1.8f}, {-2, 2.2f}},
          Line{{2.6f, 1}, {2.9f, 1.8f}, {2.2f, 2.3f}, {2.3f, 2.75f}}, Line{{1.4f, 1.3f}, {0.3f, 1}, {-0.8f, 1.15f}}}) {
        // Boughs with more points start thicker: six points give 0.45, three give 0.225.
        append(mesh, stroke(bough, {bough.size() * 0.075f, 0.14f, 0.03f}, bark, 3));
        // Starts at 1 to keep the foot of the bough bare. Of the three flowers at a knot, the
        // first is white and lies under the two red ones.
        for (std::size_t knot = 1; knot < bough.size(); ++knot)
            for (int flower = 0; flower < 3; ++flower)
                append(mesh, blot(bough[knot] + vec2(dice.within({0.45f, 0.24f, 0})), vec2(0.11f), 5,
                                  flower ? rgb(0xcf3a3a) : rgb(0xfff3e6), 4 + flower));
    }
}

} // namespace

Mesh painting(Motif motif, vec2 size) {
    Mesh mesh;
    for (int column = 0; column < 8; ++column)
        for (int row = 0; row < 3; ++row)
            append(mesh, rectangle({column - 4, row}, {column - 3, row + 1},
                                   shade(leaf, 0.95f + 0.08f * speckle(vec3(column, row, 0)))));
    // The cloud goes to the side where the motif has its sun or moon, and crosses that disc from
    // the layer above.
    addCloud(mesh, {motif == Motif::Pine ? 2.4f : -2.4f, 1.6f}, 1.6f, rgb(0xf8dd92), 2);
    addCloud(mesh, {-0.2f, 2.55f}, 1.5f, rgb(0xf8dd92), 2);
    if (motif == Motif::Pine) addPine(mesh);
    if (motif == Motif::Waves) addWaves(mesh);
    if (motif == Motif::Plum) addPlum(mesh);
    // Cut while still in canvas units, and in x alone. The middle factor stays 1 because that axis
    // holds the layers, whose spacing must not change with the size of the picture.
    return scaled(slice(mesh, -4, 4), {size.x / canvas.x, 1, size.y / canvas.y});
}

} // namespace art::places
