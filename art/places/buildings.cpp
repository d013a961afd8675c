/*
 * Assembles castle and shrine buildings from flat faces, blocks, beams and roofs. Faces are drawn
 * in two dimensions from y = 0 and centred on x, then stood up so that they look towards -z;
 * addSides wraps such a face around a box. Buildings of several storeys carry a running height y
 * upwards, and each part starts slightly below the top of the one beneath, which leaves no gap.
 * Nothing is kept between calls: each function returns a new Prop.
 */
#include "places/buildings.h"

#include "places/roofs.h"
#include "places/strokes.h"

namespace art::places {
namespace {

// Rough courses of stone on a joint-coloured ground, drawn from x = -width / 2 and from y = 0.
Mesh masonry(vec2 size, vec2 stone) {
    Mesh mesh;
    // Whole stones are stretched to fill the size: 8 m of 1.4 m stones gives 5 columns of 1.6 m. A
    // width below one stone gives no columns and an empty mesh, and `corner`, which divides by
    // count, is then not called.
    const int courses = std::max(1, static_cast<int>(size.y / stone.y)), count = static_cast<int>(size.x / stone.x);
    // The jitter depends on the grid position and the width alone, so stones that meet at a corner
    // compute the same point and no cracks open. Odd courses shift by 0.3 to break up the vertical
    // joints.
    const auto corner = [&](int column, int course) {
        const vec3 key(column, course, size.x);
        vec2 point =
            vec2(column + (course % 2) * 0.3f, course) + 0.45f * vec2(speckle(key) - 0.5f, speckle(-key) - 0.5f);
        // Corners on the outline snap back to the grid, both for column 0 and for column == count,
        // which leaves the edges straight for whatever adjoins them.
        if (column % count == 0) point.x = column;
        if (course % courses == 0) point.y = course;
        return point / vec2(count, courses) * size - vec2(size.x / 2, 0);
    };
    for (int course = 0; course < courses; ++course)
        for (int column = 0; column < count; ++column) {
            const Line outline{corner(column, course), corner(column + 1, course), corner(column + 1, course + 1),
                               corner(column, course + 1)};
            const Color tone = shade(rgb(0xa39f94), 0.76f + 0.42f * speckle(vec3(outline[0], 1)));
            // The drawing still lies flat here, with its height in z, so this darkens the lower
            // half of each stone.
            append(mesh, painted(patch(outline, tone), [&](const Vertex& vertex) {
                       return shade(tone, vertex.position.z < (outline[0].y + outline[2].y) / 2 ? 0.85f : 1.08f);
                   }));
        }
    return upright(mesh);
}

// Puts what `face` makes of each side's width on the four sides of a box of the given size.
void addSides(Prop& prop, vec2 size, float y, const std::function<Mesh(float width)>& face) {
    // Sides 0 and 2 are size.x wide and stand size.y / 2 from the centre; sides 1 and 3 swap the
    // two. For the hall's {14, 4.6}, the 14 m faces stand at z = -2.3 and 2.3.
    for (int side = 0; side < 4; ++side)
        prop.put(face(size[side % 2]), heading(side * 90.f) * -size[1 - side % 2] / 2.f + vec3(0, y, 0), side * 90.f);
}

// Plaster that darkens under the eaves.
Mesh plasterFace(float width, float bottom, float top) {
    return painted(rectangle({-width / 2, bottom}, {width / 2, top}, {}), [&](const Vertex& vertex) {
        return vertex.position.z > (bottom + top) / 2 ? tones::plaster * Color(0.78f, 0.78f, 0.85f, 1) : tones::plaster;
    });
}

Mesh storeyFace(float width, float height) {
    Mesh face = plasterFace(width, 0, height);
    append(face, rectangle({-width / 2, 0}, {width / 2, height * 0.3f}, rgb(0x34323a), 8));
    // A face 5 m wide gets 5 / 1.9 = 2 windows, centred at -1.25 and 1.25, and one below 1.9 m
    // gets none. The two panes of a window leave 0.1 between them.
    const int windows = static_cast<int>(width / 1.9f);
    for (int window = 0; window < windows; ++window)
        for (const float pane : {-0.3f, 0.05f}) {
            const float x = ((window + 0.5f) / windows - 0.5f) * width + pane;
            append(face, rectangle({x, height * 0.42f}, {x + 0.25f, height * 0.7f}, tones::lacquer, 8));
        }
    return upright(face);
}

Mesh paperDoors(float width) {
    Mesh face = plasterFace(width, 0, 2.7f);
    // The width must be at least 1.7, as the bars are spaced by dividing by bays. Each third bar
    // is a thick post of full height, and the two between are thin and end at 2.
    const int bays = static_cast<int>(width / 1.7f);
    for (int bar = 0; bar <= bays * 3; ++bar) {
        const float x = (bar / (3.f * bays) - 0.5f) * width, half = bar % 3 ? 0.018f : 0.09f;
        append(face, rectangle({x - half, 0}, {x + half, bar % 3 ? 2 : 2.7f}, tones::timber, 3));
    }
    // Line serves as a list of pairs here: x is the lower and y the upper edge of a rail.
    for (const vec2& rail : Line{{0, 0.45f}, {0.95f, 0.98f}, {1.45f, 1.48f}, {1.95f, 2.12f}})
        append(face, rectangle({-width / 2, rail.x}, {width / 2, rail.y}, tones::timber, 2));
    return upright(face);
}

} // namespace

// The plaster stands on the footing on one side and reaches the ground on the other. The roof is
// built twice and each copy keeps the faces of one slope, so that the two can differ in their
// tiles.
Prop castleWall(float length) {
    Mesh face = plasterFace(length, 1, 2.55f);
    append(face, rectangle({-length / 2, 2.12f}, {length / 2, 2.22f}, tones::timber, 3));
    const int bays = static_cast<int>(length / 2.6f);
    for (int bay = 0; bay < bays; ++bay) {
        // Posts stand at the start of each bay and none closes the far end, so walls set in a row
        // don't double them.
        const float x = (static_cast<float>(bay) / bays - 0.5f) * length;
        append(face, rectangle({x, 1}, {x + 0.14f, 2.55f}, tones::timber, 4));
        append(face, blot({x + length / bays / 2, 1.58f}, vec2(0.19f), bay % 2 ? 3 : 4, rgb(0x3a3840), 3));
    }
    Prop wall(moved(upright(face), {0, 0, -0.25f}));
    // The footing leans: its foot is at z = -0.5, and at y = 1 it reaches -0.25, exactly where the
    // plaster begins.
    wall.add(warped(masonry({length, 1}, {1.4f, 0.5f}),
                    [](vec3 point) { return point + vec3(0, 0, 0.25f * point.y - 0.5f); }));
    wall.put(upright(plasterFace(length, 0, 2.55f)), {0, 0, 0.25f}, 180);
    // Single tiles show on the court's side only.
    for (const bool inner : {true, false})
        wall.put(filtered(gabledRoof({length / 2, 0.85f}, 0.5f, inner ? 0.7f : length),
                          [&](vec3 centre, vec3) { return (centre.z < 0) == inner; }),
                 {0, 2.5f, 0});
    return wall;
}

Prop gatehouse() {
    Prop gate(moved(crowningRoof({4.4f, 2}, 1.35f, 0.45f), {0, 3.3f, 0}));
    gate.add(beam({-3.6f, 3.05f, -0.6f}, {3.6f, 3.05f, -0.6f}, 0.42f, tones::timber));
    for (const float side : {-1.f, 1.f}) {
        gate.add(block({1.4f, 3.3f, 1}, {side * 2.8f, 0, 0}, tones::plaster));
        for (const float x : {2.05f, 3.45f}) gate.add(block({0.4f, 3.3f, 0.5f}, {side * x, 0, -0.5f}, tones::timber));
        Mesh door = rectangle({-0.93f, 0}, {0.93f, 3}, rgb(0x8f3428));
        for (const float y : {0.35f, 2.45f})
            append(door, rectangle({-0.93f, y}, {0.93f, y + 0.15f}, tones::lacquer, 2));
        append(door, moved(scaled(crest(palette::gold, 2), {0.58f, 1, 0.58f}), {0, 0, 1.5f}));
        // The leaves span 0.02 to 1.88 on either side. The lacquered block behind them closes the
        // view through the slit in the middle.
        gate.put(upright(door), {side * 0.95f, 0, -0.2f});
    }
    gate.add(block({4, 3.2f, 0.2f}, {0, 0, 0}, tones::lacquer));
    return gate;
}

Prop hall() {
    Prop hall(moved(crowningRoof({8.8f, 4}, 2, 0.5f), {0, 3.1f, 0}));
    // 0.55 is the top of the floor, 0.4 of base and 0.15 of planks. The doors end at 3.25, a
    // little above the foot of the roof at 3.1.
    addSides(hall, {14, 4.6f}, 0.55f, paperDoors);
    hall.add(block({15.4f, 0.4f, 6.4f}, {0, 0, 0}, tones::lacquer));
    hall.add(block({16, 0.15f, 7}, {0, 0.4f, 0}, tones::plank));
    // The steps are 0.37 and 0.19 high and follow on from the veranda's edge at z = -3.5. The
    // railings below begin at 1.9 from the middle, which leaves the 3.4 m steps free.
    for (const float step : {1.f, 2.f})
        hall.add(block({3.4f, 0.55f - 0.18f * step, 0.4f}, {0, 0, -3.3f - 0.4f * step}, tones::plank));
    for (const float side : {-1.f, 1.f}) {
        for (const float x : {1.9f, 4.8f, 7.7f})
            hall.add(block({0.22f, 2.7f, 0.22f}, {side * x, 0.55f, -3.25f}, palette::vermilion));
        for (const float y : {0.85f, 1.2f})
            hall.add(beam({side * 1.9f, y, -3.25f}, {side * 7.7f, y, -3.25f}, 0.09f, palette::vermilion));
    }
    return hall;
}

// Each storey is 2.1 narrower than the last, so width * 0.8 must exceed 2.1 * (storeys - 1). With
// no storeys the bare mound remains.
Prop keep(float width, int storeys) {
    Prop keep;
    vec2 size{width, width * 0.8f};
    float y = width * 0.34f;
    addSides(keep, size, 0, [&](float side) {
        return warped(masonry({side, y}, {1.5f, 0.9f}), [&](vec3 point) {
            // The mound spreads by 0.4 * y at its foot and by nothing at its top. Widening x by
            // the same flare on both ends keeps neighbouring faces joined at the corners: with a
            // width of 10, y is 3.4 and each foot moves out by 1.36.
            const float flare = 0.4f * y * std::pow(1 - point.y / y, 1.6f);
            // Rounding can put the top row a hair above y; pow of a negative base then gives NaN,
            // and the point stays as it is.
            return std::isnan(flare) ? point : vec3(point.x * (1 + 2 * flare / side), point.y, -flare);
        });
    });
    for (int storey = 1; storey <= storeys; ++storey) {
        addSides(keep, size, y, [](float side) { return storeyFace(side, 2.7f); });
        y += 2.5f;
        // The eaves need this storey's size and the roof's upper edge the next one's, so size must
        // shrink between the two.
        const vec2 eaves = size / 2.f + 1.2f;
        size -= 2.1f;
        keep.put(storey < storeys ? hippedRoof(eaves, size / 2.f, 1.2f, 1.1f) : crowningRoof(eaves, 2.6f, 1),
                 {0, y, 0});
        if (storey < storeys) {
            const int across = storey % 2; // the gables change sides from storey to storey
            keep.put(gabledRoof({eaves[across] - 0.4f, size.x * 0.27f}, 1.7f, 3), {0, y + 0.3f, 0}, across * 90.f);
        }
        y += 1.1f;
    }
    return keep;
}

Prop pagoda() {
    Prop tower(block({5, 0.6f, 5}, {0, 0, 0}, tones::stone));
    float y = 0.6f;
    // A storey's wall is 1.6 high, but its roof starts at 1.4 and ends at 2.2, while the next
    // storey starts at 2.1.
    for (int storey = 0; storey < 5; ++storey, y += 2.1f) {
        const float width = 3.4f - 0.35f * storey;
        addSides(tower, vec2(width), y, [](float side) {
            Mesh face = rectangle({-side / 2, 0}, {side / 2, 1.6f}, palette::vermilion);
            for (const float x : {-0.38f, -0.1f, 0.18f})
                append(face, rectangle({x * side, 0.35f}, {(x + 0.2f) * side, 1.1f}, tones::plaster, 8));
            return upright(face);
        });
        // The opening left by a roof is 0.2 narrower per side than its storey, and the next storey
        // only 0.175, so its walls cover the hole.
        const vec2 top(storey < 4 ? width / 2 - 0.2f : 0.1f);
        tower.put(hippedRoof(vec2(width / 2 + 1.3f), top, storey < 4 ? 0.8f : 1.3f, 0.9f), {0, y + 1.4f, 0});
    }
    tower.put(turned({{0.3f, 0}, {0.08f, 0.5f}, {0.24f, 0.8f}, {0.12f, 2.2f}, {0, 3.2f}}, 5, palette::gold),
              {0, y + 0.4f, 0});
    return tower;
}

Prop torii() {
    const Color red = rgb(0xd8432c);
    Prop gate;
    const auto lintel = [&](float half, float y, vec2 section, Color color) {
        std::vector<vec3> path;
        // The power keeps the middle nearly level and lifts the ends: a third of the way out the
        // rise is about 0.03, at the tip 0.38.
        for (int i = -3; i <= 3; ++i) path.emplace_back(half * i / 3, y + 0.38f * std::pow(std::abs(i) / 3.f, 2.4f), 0);
        const Line outline{{-section.x * 0.8f, 0}, {section.x * 0.8f, 0}, section, {-section.x, section.y}};
        gate.add(faceted(sweep(outline, path), color, 0.02f));
    };
    lintel(3.1f, 4.2f, {0.24f, 0.32f}, red);
    lintel(3.4f, 4.5f, {0.38f, 0.2f}, rgb(0x2a2a33));
    gate.add(painted(box({5.5f, 0.3f, 0.2f}, {0, 3.35f, 0}), red));
    gate.add(block({0.55f, 0.8f, 0.3f}, {0, 3.45f, 0}, tones::lacquer));
    gate.add(block({0.34f, 0.56f, 0.34f}, {0, 3.57f, 0}, palette::gold));
    for (const float side : {-1.f, 1.f}) {
        const float x = side * 2;
        gate.add(painted(tube({{x, 0, 0}, {x * 0.9f, 4.3f, 0}}, {0.31f, 0.24f}, 8, Ends::Open), red));
        // The collar and the side posts go down to -0.6, so the gate still meets ground that lies
        // somewhat lower than y = 0.
        gate.put(turned({{0.38f, -0.6f}, {0.36f, 0.6f}, {0, 0.7f}}, 8, tones::lacquer), {x, 0, 0});
        for (const float y : {0.95f, 1.6f}) gate.add(beam({x, y, -1.4f}, {x, y, 1.4f}, 0.16f, red));
        for (const float z : {-1.1f, 1.1f}) {
            gate.add(block({0.28f, 2.5f, 0.28f}, {x, -0.6f, z}, red));
            gate.put(turned({{0, 0}, {0.36f, 0}, {0, 0.22f}}, 4, tones::lacquer), {x, 1.9f, z});
        }
    }
    return gate;
}

Prop archedBridge(float length) {
    // Must stay a multiple of 4: rails take every second joint and posts every fourth, and both
    // have to arrive at the far end.
    constexpr int planks = 12;
    const auto deckAt = [&](int plank, float z, float above = 0) {
        const float along = 2.f * plank / planks - 1;
        return vec3(along * length / 2, 0.05f + length * 0.13f * (1 - along * along) + above, z);
    };
    Prop bridge;
    for (int plank = 0; plank < planks; ++plank)
        addQuad(bridge.parts[Surface::Solid], deckAt(plank, -0.8f), deckAt(plank, 0.8f), deckAt(plank + 1, 0.8f),
                deckAt(plank + 1, -0.8f), shade(tones::plank, plank % 2 ? 1.12f : 1));
    for (const float z : {-0.8f, 0.8f}) {
        // x is the height above the deck, y the radius of the rail.
        for (const vec2& rail : Line{{-0.05f, 0.15f}, {0.35f, 0.04f}, {0.65f, 0.07f}}) {
            std::vector<vec3> path;
            for (int plank = 0; plank <= planks; plank += 2) path.push_back(deckAt(plank, z, rail.x));
            bridge.add(painted(tube(path, {rail.y}, 3, Ends::Open), palette::vermilion));
        }
        for (int plank = 0; plank <= planks; plank += 4) {
            bridge.add(block({0.14f, 0.85f, 0.14f}, deckAt(plank, z, -0.1f), palette::vermilion));
            bridge.put(turned({{0.04f, 0}, {0.11f, 0.09f}, {0, 0.26f}}, 4, palette::gold), deckAt(plank, z, 0.75f));
        }
    }
    return bridge;
}

} // namespace art::places
