/*
 * Supplies the parts of a great hall: wall bays, a valance, doors, mats and the objects set out
 * among them. bayWidth is the common measure, so walls, valance, doors and mats line up when
 * placed side by side. Flat parts are drawn lying down and then stood up, and a Surface chosen for
 * each part keeps glowing paper and gilt apart from plain wood. Floor and vase take their small
 * irregularities from a Dice of their own, in the order of their loops.
 */
#include "places/interior.h"

namespace art::places {
namespace {

constexpr Color frame = rgb(0x3a281f);

Mesh lattice() {
    const float half = bayWidth / 2;
    Mesh bars = rectangle({-half, 0}, {half, 0.5f}, rgb(0x6b4a30), 3);
    for (int bar = 1; bar < 6; ++bar) {
        // Bar 3 falls on x = 0 and is the thicker one, where two sliding doors would meet.
        const float x = bayWidth * bar / 6 - half, thickness = bar == 3 ? 0.05f : 0.016f;
        append(bars, rectangle({x - thickness, 0.5f}, {x + thickness, doorHeight}, frame, 3));
    }
    for (const float y : {1.1f, 1.75f, 2.4f}) append(bars, rectangle({-half, y}, {half, y + 0.03f}, frame, 3));
    return bars;
}

} // namespace

// Bands are stacked from doorHeight to hallHeight, so doorHeight + 0.3 must stay below 4.7 and
// hallHeight above 5. Without paper the bay is open under the lintel.
Prop wallBay(Bay bay) {
    const float half = bayWidth / 2;
    Mesh wall = rectangle({-half, doorHeight}, {half, doorHeight + 0.3f}, frame);
    append(wall, rectangle({-half, doorHeight + 0.3f}, {half, 4.7f}, rgb(0xc9b48c)));
    append(wall, rectangle({-half, 4.7f}, {half, 5}, frame));
    append(wall, rectangle({-half, 5}, {half, hallHeight}, rgb(0x8a785c)));
    // The post stands on the left edge only, so bays in a row share their posts. WithoutPost drops
    // just the part below doorHeight.
    append(wall, rectangle({-half - 0.15f, bay == Bay::WithoutPost ? doorHeight : 0}, {-half + 0.15f, hallHeight},
                           rgb(0x553826), 9));
    append(wall, blot({-half, doorHeight + 0.15f}, vec2(0.11f), 4, palette::gold, 10));
    const bool papered = bay == Bay::LitPaper || bay == Bay::MoonlitPaper;
    if (papered) append(wall, lattice());
    Prop prop(upright(wall), Surface::Ground);
    if (!papered) return prop;

    const bool lit = bay == Bay::LitPaper;
    // Two columns give the paper vertices at x = 0, which the brighter or darker middle needs. Its
    // lower edge at 0.5 meets the top of the lattice's board.
    const Mesh paper =
        sheet(2, 1, [&](float u, float v) { return vec3((u - 0.5f) * bayWidth, glm::mix(doorHeight, 0.5f, v), 0); });
    prop.add(painted(paper,
                     [&](const Vertex& vertex) {
                         // The glow is 1 at the middle of the lower edge, 0.6 at its corners, 0.5
                         // at the middle of the top and 0.1 at the top corners. Lamplight
                         // brightens with it, while the moonlit paper darkens.
                         const float glow =
                             (vertex.position.y < 1 ? 0.6f : 0.1f) + (std::abs(vertex.position.x) < 0.1f ? 0.4f : 0);
                         return lit ? glm::mix(rgb(0x9c6030), rgb(0xf6cb84), glow)
                                    : glm::mix(rgb(0x66799f), rgb(0x3c4a70), glow);
                     }),
             Surface::Glow);
    return prop;
}

Prop valance() {
    // bayWidth is the half-width here, so one valance covers two bays. The arc goes from the right
    // end through its lowest point, 4.1 - 0.85 = 3.25, to the left end; the two points at y = 5
    // then close the outline along the top.
    Line outline = arc({0, 4.1f}, {bayWidth, 0.85f}, 90, 270, 7);
    outline.insert(outline.end(), {{-bayWidth, 5}, {bayWidth, 5}});
    Mesh cloth = patch(outline, rgb(0x584068), 14);
    append(cloth, moved(scaled(crest(palette::paper, 16), {0.6f, 1, 0.6f}), {0, 0, 4.15f}));
    // A cord with a wide tassel hangs at the left end alone, so neighbouring valances don't double
    // it.
    append(cloth, stroke({{-bayWidth, 5}, {-bayWidth, 3.6f}, {-bayWidth, 3.15f}}, {0.07f, 0.07f, 0.24f},
                         palette::vermilion, 16));
    return {upright(cloth), Surface::Gilt};
}

Prop paintedDoors(Motif motif) {
    Mesh doors = painting(motif, {3 * bayWidth, doorHeight});
    // Seven stiles, both outer edges included, divide three bays into six doors of half a bay.
    for (int seam = -3; seam <= 3; ++seam) {
        const float x = seam * bayWidth / 2;
        append(doors, rectangle({x - 0.02f, 0}, {x + 0.02f, doorHeight}, tones::lacquer, 8));
    }
    return {upright(doors), Surface::Gilt};
}

Prop foldingScreen(Motif motif) {
    constexpr float leaf = 1, height = 2.2f, fold = 22;
    // One picture runs over all six leaves, and each leaf shows its own slice of it.
    const Mesh picture = painting(motif, {6 * leaf, height - 0.14f});
    Prop screen;
    for (int i = 0; i < 6; ++i) {
        const float left = (i - 3) * leaf;
        Prop panel(block({leaf, height, 0.05f}, {}, tones::lacquer));
        // A slice keeps its place in the picture, so it is shifted back to the middle of the leaf:
        // the first runs from -2.985 to -2.015 and moves by 2.5.
        panel.put({upright(slice(picture, left + 0.015f, left + leaf - 0.015f)), Surface::Gilt},
                  {-left - leaf / 2, 0.07f, -0.03f});
        panel.put({upright(rectangle({-0.45f, 0.08f}, {0.45f, height - 0.08f}, rgb(0xb89a62), 8)), Surface::Gilt}, {},
                  180);
        // A turned leaf takes up only cos(22°), about 0.93, of its width. Spacing the centres by
        // that amount makes the edges of the zigzag meet.
        screen.put(panel, {(left + leaf / 2) * std::cos(glm::radians(fold)), 0, 0}, i % 2 ? fold : -fold);
    }
    return screen;
}

Mesh tatami(glm::ivec2 bays) {
    const float half = bayWidth / 2, hem = 0.06f;
    Dice dice(2);
    Mesh floor;
    // Counts run to both sides of the centre, so the floor measures twice `bays` each way, and
    // zero gives an empty mesh.
    for (int column = -bays.x; column < bays.x; ++column)
        for (int row = -bays.y; row < bays.y; ++row) {
            const vec3 centre = vec3(column + 0.5f, 0, row + 0.5f) * bayWidth;

            // Compared with 0 rather than 1, because the remainder of a negative sum is -1.
            const bool across = (column + row) % 2 != 0;
            Mesh pair;
            for (const float left : {-half, 0.f}) {
                // Mats that lie across are darker by 7%, which sets them off from their
                // neighbours.
                const Color straw = shade(rgb(0xb4b880), dice.between(0.95f, 1.04f) * (across ? 0.93f : 1));
                // The rushes catch the light towards one end of a mat.
                append(pair, painted(rectangle({left + hem, -half}, {left + half - hem, half}, straw),
                                     [&](const Vertex& vertex) {
                                         return shade(straw, 1 + 0.04f * vertex.position.z / half);
                                     }));
            }
            // x and y are the left and right edges of a band. The straw stops at the hems, so
            // nothing overlaps; the middle band is the hems of two mats together.
            for (const vec2& band : Line{{-half, hem - half}, {-hem, hem}, {half - hem, half}})
                append(pair, rectangle({band.x, -half}, {band.y, half}, rgb(0x3f5c52)));
            append(floor, moved(rotated(pair, {0, across ? 90 : 0, 0}), centre));
        }
    return floor;
}

Prop armourStand(Color lacquer, Color cords) {
    const auto laced = [&](const Mesh& plates) {
        return paintedByFace(flatShaded(plates), [&](vec3 centre, vec3) {
            // Rows in the skirt are 0.12 high with centres at 0.54, 0.66 and 0.78. Divided by 0.12
            // they give 4, 5 and 6, so the colours alternate. Rows of another height would need
            // another divisor.
            return static_cast<int>(centre.y / 0.12f) % 2 ? lacquer : cords;
        });
    };
    Prop suit(block({0.8f, 0.6f, 0.6f}, {}, tones::lacquer));
    suit.add(upright(blot({0, 0.3f}, vec2(0.15f), 6, palette::gold, 77)));
    suit.add(laced(lathe({{0.5f, 0.48f}, {0.44f, 0.6f}, {0.37f, 0.72f}, {0.26f, 0.84f}}, 6, Ends::Open)));
    suit.add(turned({{0.25f, 0.84f}, {0.32f, 1.2f}, {0.26f, 1.38f}, {0, 1.42f}}, 6, lacquer));
    suit.add(turned({{0.08f, 1.38f}, {0.15f, 1.5f}, {0.15f, 1.68f}}, 5, palette::ink));
    suit.add(moved(turned({{0.36f, 1.54f}, {0.2f, 1.7f}, {0.15f, 1.83f}, {0, 1.88f}}, 7, lacquer), {0, 0, 0.07f}));
    for (const float side : {-1.f, 1.f}) {
        // Each plate hangs 0.14 lower and 0.05 further out than the last; at 0.15 high they
        // overlap slightly.
        for (int plate = 0; plate < 3; ++plate)
            suit.add(block({0.12f, 0.15f, 0.36f}, {side * (0.36f + 0.05f * plate), 1.24f - 0.14f * plate, 0},
                           plate % 2 ? cords : lacquer));
        suit.add(moved(upright(stroke({{0, 1.7f}, {side * 0.17f, 1.86f}, {side * 0.24f, 2.2f}}, {0.07f, 0.09f, 0.02f},
                                      rgb(0xf0c860))),
                       {0, 0, -0.22f}),
                 Surface::Cloth);
    }
    return suit;
}

Prop swordStand() {
    Prop stand(block({0.9f, 0.07f, 0.34f}, {}, tones::lacquer));
    for (const float x : {-0.28f, 0.28f}) stand.add(block({0.06f, 0.66f, 0.14f}, {x, 0, 0}, tones::lacquer));
    for (const float y : {0.33f, 0.56f}) {
        // The upper sword is the longer one: half is about 0.55 at the lower place and 0.72 at the
        // upper.
        const float half = 0.3f + y * 0.75f;
        // The guard is where hilt and scabbard meet, a quarter of the length from the hilt's end.
        // Both start from this point, so moving it keeps the sword whole.
        const vec3 guard{-half * 0.5f, y + 0.02f, -0.1f};
        stand.add(painted(tube({guard, {half * 0.2f, y + 0.04f, -0.1f}, {half, y - 0.04f, -0.1f}}, {0.035f}, 4),
                          palette::vermilion));
        stand.add(stick(guard, {-half, y - 0.03f, -0.1f}, 0.035f, palette::paper));
        stand.add(painted(box({0.025f, 0.13f, 0.13f}, guard), palette::gold));
    }
    return stand;
}

Prop cushion(Color color) {
    // The profile dips from 0.23 to 0.16 at the axis, which leaves a hollow in the middle.
    Prop cushion(turned({{0.52f, 0}, {0.64f, 0.09f}, {0.42f, 0.23f}, {0, 0.16f}}, 4, color));
    cushion.add(blot({0, 0}, vec2(0.08f), 4, palette::gold, 46));
    return cushion;
}

Prop tray() {
    Prop tray(block({0.5f, 0.22f, 0.5f}, {}, tones::lacquer, 0.8f));
    // The rim sits on the stand and ends at 0.27, the height at which both vessels are placed.
    tray.add(block({0.66f, 0.05f, 0.66f}, {0, 0.22f, 0}, palette::vermilion));
    tray.put(turned({{0.06f, 0}, {0.1f, 0.1f}, {0.03f, 0.22f}, {0.045f, 0.28f}}, 5, palette::paper),
             {0.12f, 0.27f, 0.1f});
    tray.put(turned({{0.04f, 0}, {0.1f, 0.07f}, {0, 0.05f}}, 5, palette::paper), {-0.14f, 0.27f, -0.1f});
    return tray;
}

Prop vase() {
    Dice dice(4);
    Prop vase(paintedByFace(
        lathe({{0.2f, 0}, {0.34f, 0.35f}, {0.36f, 0.62f}, {0.14f, 0.88f}, {0.2f, 1}}, 7, Ends::Open),
        [](vec3 centre, vec3) { return std::abs(centre.y - 0.48f) < 0.13f ? rgb(0x36588f) : rgb(0xe8ecea); }));
    for (const vec3& tip : {vec3(0.65f, 1.7f, 0), {-0.15f, 2.15f, 0.1f}, {-0.55f, 1.45f, -0.2f}}) {
        // Twigs start inside the vase, below its mouth at y = 1. The lowest blossoms, at 0.55 of
        // the way, still clear it: for the shortest twig 0.85 + 0.55 * 0.6 = 1.18.
        const vec3 neck{0, 0.85f, 0};
        vase.add(stick(neck, tip, 0.025f, frame));
        for (const float share : {0.55f, 0.78f, 1.f})
            vase.put(painted(ellipsoid(vec3(0.11f), 3, 2), rgb(0xf4a6b4)),
                     glm::mix(neck, tip, share) + dice.within(vec3(0.08f)));
    }
    return vase;
}

} // namespace art::places
