/*
 * Builds the whole board as one mesh around the origin, with files along x and ranks along z.
 * buildBoard turns one rim side into four, sets the 64 squares inside and then lays the letters
 * and digits on the rim for both players. Parts are modelled around their own centre first, then
 * turned and moved into place. One Dice passes by reference through the squares, so the order of
 * building decides the tone each one gets.
 */
#include "places/board.h"

#include "places/scenery.h"

namespace art::places {
namespace {

constexpr float squareSize = 1.6f;
constexpr float field = 4 * squareSize; // from the centre to the rim
constexpr float edge = field + 0.8f;

// The strokes of A to H and of 1 to 8, on a grid from -2 to 2 across and from -3 to 3 up.
const std::vector<Line> files[8] = {
    {{{-2.2, -3}, {0, 3}}, {{0, 3}, {2.2, -3}}, {{-1.3, -1}, {1.3, -1}}},
    {{{-1.6, 3.3}, {-1.6, -3.3}},
     {{-1.6, 2.9}, {0.6, 2.8}, {1.4, 1.6}, {0.5, 0.3}, {-1.6, 0.2}},
     {{-0.5, 0.2}, {1.1, -0.1}, {1.9, -1.5}, {0.9, -2.8}, {-1.6, -2.9}}},
    {{{2, 2.2}, {0.3, 3}, {-1.4, 2.1}, {-2, 0}, {-1.4, -2.1}, {0.3, -3}, {2, -2.2}}},
    {{{-1.7, 3.3}, {-1.7, -3.3}},
     {{-1.7, 2.9}, {0.3, 2.8}, {1.7, 1.6}, {2.1, 0}, {1.7, -1.6}, {0.3, -2.8}, {-1.7, -2.9}}},
    {{{-1.5, 3.3}, {-1.5, -3.3}}, {{-1.5, 2.9}, {1.9, 2.9}}, {{-1.5, 0}, {1.3, 0}}, {{-1.5, -2.9}, {2, -2.9}}},
    {{{-1.4, 3.3}, {-1.4, -3.3}}, {{-1.4, 2.9}, {2, 2.9}}, {{-1.4, 0}, {1.4, 0}}},
    {{{2, 2.2}, {0.3, 3}, {-1.5, 2.1}, {-2.1, 0}, {-1.5, -2.1}, {0.2, -3}, {1.9, -2.4}},
     {{1.8, 0}, {1.8, -2.7}},
     {{0.1, -0.3}, {2.2, -0.3}}},
    {{{-1.8, 3.3}, {-1.8, -3.3}}, {{1.8, 3.3}, {1.8, -3.3}}, {{-1.8, 0}, {1.8, 0}}},
};
// Both loops of the 8 start and end where they touch, at (0, 0.2): 1.6 - 1.4 for the upper one,
// -1.4 + 1.6 for the lower.
const std::vector<Line> ranks[8] = {
    {{{0.3, 3.2}, {0.3, -3.2}}, {{0.3, 2.9}, {-1.3, 1.7}}},
    {{{-1.7, 1.9}, {-0.7, 2.9}, {0.8, 2.9}, {1.6, 1.6}, {0.9, 0}, {-1.7, -2.9}}, {{-1.9, -2.9}, {2, -2.9}}},
    {{{-1.6, 2.3}, {0, 3}, {1.4, 2.2}, {1.1, 0.8}, {-0.6, 0.1}},
     {{-0.4, 0.2}, {1.3, -0.4}, {1.7, -1.9}, {0.2, -3}, {-1.8, -2.3}}},
    {{{1, 3.2}, {1, -3.2}}, {{0.9, 3}, {-2, -1.3}}, {{-2.2, -1.3}, {2.2, -1.3}}},
    {{{-1.4, 2.9}, {1.7, 2.9}},
     {{-1.2, 3.1}, {-1.5, 0.2}},
     {{-1.5, 0.3}, {0.3, 0.7}, {1.7, -0.4}, {1.6, -2.1}, {0, -3}, {-1.8, -2.3}}},
    {{{1.2, 3},
      {-0.7, 1.9},
      {-1.7, -0.5},
      {-1.3, -2.4},
      {0.1, -3},
      {1.6, -2.1},
      {1.6, -0.4},
      {0.2, 0.4},
      {-1.5, -0.4}}},
    {{{-1.9, 2.9}, {2, 2.9}}, {{1.7, 2.9}, {-0.7, -3.2}}},
    {arc({0, 1.6}, {1.4, 1.4}, 180, 540, 8), arc({0, -1.4}, {1.7, 1.6}, 0, 360, 8)},
};

Mesh glyph(const std::vector<Line>& lines, Color color) {
    Mesh mesh;
    for (const Line& line : lines) append(mesh, stroke(line, {1.05f, 0.8f}, color, 1));
    return scaled(mesh, {0.072f, 1, 0.066f});
}

// A slope from a square frame to a wider one further down: one of its four sides.
Mesh slope(float inner, float top, float outer, float bottom, Color above, Color below) {
    Mesh side;
    addQuad(side, {-inner, top, -inner}, {inner, top, -inner}, {outer, bottom, -outer}, {-outer, bottom, -outer});
    // Inner vertices are told from outer ones by their larger coordinate, so outer must exceed
    // inner; with equal widths the whole side would take `below`.
    return painted(side, [&](const Vertex& vertex) {
        return std::max(std::abs(vertex.position.x), std::abs(vertex.position.z)) < (inner + outer) / 2 ? above : below;
    });
}

Mesh allRound(const Mesh& side) {
    Mesh mesh;
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) append(mesh, rotated(side, {0, yaw, 0}));
    return mesh;
}

// Nothing in a square overlaps, as the board fills most of the picture.
Mesh square(const BoardStyle& style, Color color, Dice& dice) {
    const bool stone = style.squares == BoardStyle::Flagstones;
    // The flat top stops at 0.775, or 0.75 for stone. The sloping border fills the rest up to 0.8,
    // where the next square begins.
    const float half = squareSize / 2 - (stone ? 0.05f : 0.025f);
    const Color joint = glm::mix(color, style.joint, 0.6f);
    Mesh mesh = allRound(slope(half, 0, squareSize / 2, stone ? -0.03f : -0.008f, glm::mix(color, joint, 0.5f), joint));

    const int strips = stone ? 1 : style.squares == BoardStyle::Planks ? 4 : 3;
    const float variation = style.squares == BoardStyle::Veneer ? 0.018f : 0.035f;
    for (int strip = 0; strip < strips; ++strip) {
        // With four planks, strip 1 runs from 0.775 * (2 / 4 - 1) = -0.3875 to 0.
        const float left = half * (2.f * strip / strips - 1), right = left + 2 * half / strips;
        const Color tone = shade(color, 1 + dice.between(-variation, variation));
        append(
            mesh, painted(rectangle({left, -half}, {right, half}, tone), [&](const Vertex& vertex) {
                // Wood fades from the left edge of a strip to the right one; stone draws a value
                // for each vertex and looks mottled.
                const float grain = stone ? dice.between(-1.3f, 1.3f) : vertex.position.x > left + 0.01f ? -0.7f : 0.7f;
                return shade(tone, 1 + variation * grain);
            }));
    }
    return mesh;
}

Mesh rimSide(const BoardStyle& style) {
    const float rule = field + 0.06f, bevel = edge + 0.07f, step = edge + 0.12f;
    // Each band starts at the half-width and height where the one before it ends, so the numbers
    // must change in pairs. The first rises from -0.03, the deeper of the two borders that square
    // makes.
    Mesh side = slope(field, -0.03f, field + 0.005f, 0, style.joint, style.joint);
    append(side, slope(field + 0.005f, 0, rule, 0, style.inlay, style.inlay));
    append(side, slope(rule, 0, edge, 0, style.rim, style.rim));
    append(side, slope(edge, 0, bevel, -0.06f, style.fitting, style.fitting));
    append(side, slope(bevel, -0.06f, step, groundLevel, style.side, shade(style.side, 0.7f)));

    const float corner = (field + edge) / 2 + 0.12f;
    // Subtracting groundLevel keeps the top at 0.06 wherever the ground lies. Centred at 6.92, the
    // block spans 6.49 to 7.35, clear of the rule at 6.46 and past the rim's foot at 7.32.
    // allRound brings it to the other three corners.
    append(side, block({0.86f, 0.06f - groundLevel, 0.86f}, {corner, groundLevel, corner}, style.fitting, 0.94f));
    append(side, moved(scaled(crest(style.rim, 1), {0.31f, 1, 0.31f}), {corner, 0.06f, corner}));
    return side;
}

} // namespace

Mesh buildBoard(const BoardStyle& style) {
    Dice dice(8);
    Mesh board = allRound(rimSide(style));
    const auto middleOf = [](int index) { return (index - 3.5f) * squareSize; };
    for (int file = 0; file < 8; ++file)
        for (int rank = 0; rank < 8; ++rank) {
            // File 0 and rank 0, the A1 corner, come out dark. Dark squares are turned so that
            // their strips run across those of their light neighbours.
            const bool dark = (file + rank) % 2 == 0;
            append(board, moved(rotated(square(style, dark ? style.dark : style.light, dice), {0, dark ? 90 : 0, 0}),
                                {middleOf(file), 0, middleOf(rank)}));
        }

    // Each player reads the files along the near rim and the ranks along the left one.
    const float line = (field + edge) / 2 + 0.03f;
    for (int i = 0; i < 8; ++i)
        for (const float side : {-1.f, 1.f}) {
            // Side -1 has its files at z = -6.83 and its ranks at x = -6.83, both unturned; side 1
            // has both opposite, turned by 180.
            const vec3 facing{0, side < 0 ? 0 : 180, 0};
            append(board, moved(rotated(glyph(files[i], style.inlay), facing), {middleOf(i), 0, side * line}));
            append(board, moved(rotated(glyph(ranks[i], style.inlay), facing), {side * line, 0, middleOf(i)}));
        }
    return board;
}

} // namespace art::places
