// A castle court on a spring day: the gate and the keep towards +z, a hall towards -z, a pond and a rock garden
// between.
#include "places/baking.h"
#include "places/board.h"
#include "places/buildings.h"
#include "places/camp.h"
#include "places/landscape.h"
#include "places/lanterns.h"
#include "places/places.h"
#include "places/plants.h"

namespace art::places {
namespace {

constexpr Color gravel = rgb(0xd6d0be);
constexpr Color moss = rgb(0x7f9c54);
constexpr Color petalColor = rgb(0xf9c4d0);
constexpr Color haze = rgb(0xdde8e4);
// The lines on which the court's walls stand. The gravel, the paving at the gate and the area that
// takes shadows are measured from them too, but the trees and the spots have fixed coordinates and
// do not follow.
constexpr float west = -30, east = 35, south = -25, north = 15.5f;
const vec2 pondCentre{-12.2f, 0.5f};

void addGround(Scenery& yard, Dice& dice) {
    // The linear term rules near the middle and the ninth power at the rim, so 14 cells are fine
    // where the court is and still reach far out. Neighbouring lines are 6 m apart at the centre,
    // while the last step goes from about 76 to 202.
    const auto spread = [](float share) { return 42 * (2 * share - 1) + 160 * std::pow(2 * share - 1, 9.f); };
    const Mesh ground = sheet(14, 14, [&](float u, float v) { return vec3(spread(v), 0, spread(u)); });
    yard.add(painted(ground,
                     [](const Vertex& vertex) {
                         const vec3 point = vertex.position;
                         // The gravel runs on past the walls, so the change to moss falls outside
                         // them. It is decided per vertex, and the edge can be no finer than the
                         // sheet's cells.
                         const bool inside =
                             point.x > west - 8 && point.x < east + 8 && point.z > south - 6 && point.z < north + 4;
                         return shade(inside ? gravel : moss, 1 + 0.04f * noise(point * 0.17f));
                     }),
             Surface::Ground);
    // Its centre line, x = 28.5, is that of the spot "Riding ground", and it is long enough for
    // the 30 m lane that starts at z = -18. Move the two together.
    yard.add(rectangle({26.9f, -23}, {30.1f, 14}, rgb(0xc2a67c), 1), Surface::Ground);
    for (float z = -22; z < 13; z += 1.1f) // hoof marks
        yard.add(blot({28.5f + dice.between(-0.9f, 0.9f), z}, {0.09f, 0.13f}, 4, rgb(0xa58a66), 2), Surface::Ground);
    // The first two places are also cinematic spots. They alone lie beyond 9 in x, which is what
    // gives them the larger numbers, 6 and 90.
    for (const vec3& place :
         {vec3(-22.5f, 0, 8.3f), {28.5f, 0, -18}, {-6, 0, 10}, {6, 0, 10}, {-6, 0, -10}, {6, 0, -10}})
        yard.put(
            flecks(dice, std::abs(place.x) > 9 ? 6 : 3, std::abs(place.x) > 9 ? 90 : 30, 0.16f, shade(gravel, 0.84f)),
            place);
}

void addPaving(Scenery& yard, Dice& dice, vec2 low, vec2 high, glm::ivec2 stones) {
    // The slab beneath, one layer down, shows between the stones as the joints, 0.06 wide, and as
    // a border round them.
    yard.add(rectangle(low - 0.06f, high + 0.06f, rgb(0x7c8068), 3), Surface::Ground);
    const vec2 size = (high - low) / vec2(stones);
    for (int row = 0; row < stones.y; ++row)
        for (int column = 0; column < stones.x + row % 2; ++column) {
            // Odd rows start half a stone early and have one stone more; clamping to low and high
            // then cuts their two end stones in half. With three stones across 4 m, an odd row
            // starts 0.67 m before low and its end stones are 0.67 m wide, less the joints.
            const vec2 corner = low + size * vec2(column - 0.5f * (row % 2), row);
            yard.add(rectangle(glm::max(corner, low) + 0.03f, glm::min(corner + size, high) - 0.03f,
                               shade(rgb(0xb4b0a3), dice.between(0.92f, 1.08f)), 4),
                     Surface::Ground);
        }
}

void addMoss(Scenery& yard, vec2 centre, vec2 radii) {
    yard.add(blot(centre, radii, 20, moss, 2, 0.22f), Surface::Ground);
    yard.add(blot(centre + 0.2f, radii * 0.62f, 12, shade(moss, 1.09f), 3, 0.35f), Surface::Ground);
}

void addCastle(Scenery& yard, Dice& dice) {
    // The yaw is passed in, not worked out from the ends, because it also decides which face looks
    // out: it goes 0, 90, 180, 270 round the north, east, south and west walls.
    const auto addWall = [&](vec3 from, vec3 to, float yaw) {
        yard.put(castleWall(glm::distance(from, to)), (from + to) / 2.f, yaw);
    };
    // The two north walls leave 7 m open between x = -3.5 and 3.5, where the gatehouse goes.
    addWall({west, 0, north}, {-3.5f, 0, north}, 0);
    addWall({3.5f, 0, north}, {east, 0, north}, 0);
    addWall({east, 0, south}, {east, 0, north}, 90);
    addWall({west, 0, south}, {east, 0, south}, 180);
    addWall({west, 0, south}, {west, 0, north}, 270);
    yard.put(gatehouse(), {0, 0, north});
    yard.put(keep(13, 4), {-14, 0, 31});
    yard.put(keep(6, 1), {east - 1, 0, north + 1.5f});
    yard.put(hall(), {0, 0, -17}, 180);

    // The counts of 9 and 6 rows make the stones of both paths 0.9 m deep, since the paths are 8.1
    // m and 5.4 m long.
    addPaving(yard, dice, {-2, 7.4f}, {2, north}, {3, 9});
    addPaving(yard, dice, {-2, -12.8f}, {2, -7.4f}, {3, 6});
    for (const float side : {-1.f, 1.f}) {
        yard.put(stoneLantern(), {side * 3.1f, 0, 10.4f});
        yard.put(stoneLantern(), {side * 3.1f, 0, -10.6f});
        // The 0.4 is not multiplied by side, so it shifts all banners the same way: 4.9 becomes
        // 4.5 on one side and -5.3 on the other.
        for (const float x : {4.9f, 6.6f})
            yard.put(banner(x < 5 ? palette::vermilion : palette::indigo, palette::paper), {side * x - 0.4f, 0, 13.6f});
        yard.put(hangingLantern(rgb(0xe85a3a), 0.7f), {side * 3.35f, 2.4f, -13.5f});
    }
    yard.put(warDrum(), {6, 0, -11.4f}, 165);
    yard.put(spearRack(), {-6.2f, 0, -12.2f}, 180);
}

void addPond(Scenery& yard, Dice& dice) {
    // A point on the shore, or inside it for a scale below 1. The width grows with way.z, which
    // pinches the pond in the middle: the half-width is 1.7 m at way.z = 0, but 0.8 * (1.7 + 1.7 *
    // 0.36) = 1.85 m at way.z = 0.6.
    const auto bank = [](float degrees, float scale) {
        const vec3 way = heading(degrees);
        const vec2 point = pondCentre + vec2(way.x * (1.7f + 1.7f * way.z * way.z), way.z * 5.6f) * scale;
        return vec3(point.x, 5 * layerGap, point.y);
    };
    yard.add(blot(pondCentre, {3.9f, 7.6f}, 26, moss, 2, 0.12f), Surface::Ground);
    const Mesh water = sheet(20, 2, [&](float u, float v) { return bank(u * 360, 1 - v); });
    yard.add(painted(water,
                     [&](const Vertex& vertex) {
                         // The sheet has three rings: the shore, one halfway in and the centre.
                         // The shore comes out at 0.89 or more and the others well below 0.8, so
                         // just the rim gets the paler colour.
                         const vec2 offset =
                             (vec2(vertex.position.x, vertex.position.z) - pondCentre) / vec2(1.9f, 5.6f);
                         return glm::length(offset) > 0.8f ? rgb(0x6fb0a6) : rgb(0x3b7f92);
                     }),
             Surface::Water);
    // The water lies at 0.02 and the moss beneath it at 0.008. The default swell of 0.05 is larger
    // than that gap.
    yard.swell = 0.002f;
    for (float degrees = 0; degrees < 355; degrees += dice.between(13, 22)) {
        // Leaves the banks clear at the narrow middle, where the bridge stands.
        if (std::abs(heading(degrees).z) < 0.2f) continue;
        const float size = dice.between(0.3f, 0.52f);
        yard.put(rock(dice, {size, size * 0.65f, size * 1.2f}, tones::stone, rgb(0xb0ae9f)), bank(degrees, 1.04f));
        if (dice.below(3) == 0) yard.put(grassTuft(dice, rgb(0x5f8f4a)), bank(degrees + 5, 1.16f), 0, 1.2f);
    }
    for (int i = 0; i < 10; ++i) {
        // Odd and even i go to opposite ends of the pond. The scale of 0.35 to 0.8 keeps the
        // pieces off both the centre and the shore.
        const vec3 place = bank(dice.between(-45, 45) + i % 2 * 180, dice.between(0.35f, 0.8f));
        // One width for each point: thin at the fourth and broad again at the last, which makes
        // the tail fin. Of the five koi, i = 0 and i = 4 are pale. Layers 3 and 4 come on top of
        // the water's own height, so nothing is drowned.
        const Mesh koi = stroke({{-0.3f, 0.05f}, {-0.05f, 0}, {0.2f, 0.04f}, {0.32f, 0.12f}, {0.45f, 0.2f}},
                                {0.07f, 0.19f, 0.11f, 0.03f, 0.19f}, i % 4 ? rgb(0xf06a2e) : palette::paper, 3);
        yard.put({i < 5 ? koi : blot({0, 0}, vec2(0.24f), 6, rgb(0x79ab58), 4), Surface::Ground}, place,
                 dice.between(0, 360));
    }
    yard.put(archedBridge(5), {pondCentre.x, 0, pondCentre.y});
}

void addRockGarden(Scenery& yard, Dice& dice) {
    const Color raked = rgb(0xece6d4), furrow = rgb(0xc4bda9);
    const vec2 low{8.7f, -5.8f}, high{13.5f, 5.8f};
    yard.add(rectangle(low, high, raked, 1), Surface::Ground);
    for (float x = low.x + 0.25f; x < high.x; x += 0.3f)
        yard.add(rectangle({x, low.y}, {x + 0.07f, high.y}, furrow, 2), Surface::Ground);
    const Line corners{low, {low.x, high.y}, high, {high.x, low.y}, low};
    // Each beam rises by a millimetre along its length, so where two meet at a corner their tops
    // are not in the same plane.
    for (int side = 0; side < 4; ++side)
        yard.add(beam({corners[side].x, 0.03f, corners[side].y}, {corners[side + 1].x, 0.031f, corners[side + 1].y},
                      0.2f, rgb(0x73746f)));
    // The middle number is the island's size, not a height: it scales the rocks and widens the
    // disc and the rings.
    for (const vec3& island : {vec3(11.3f, 1, 3), {10.9f, 0.65f, -2.9f}}) {
        const vec2 centre{island.x, island.z};
        // This disc of plain sand covers the straight furrows below it, to make room for the
        // rings. With size 1 its radius is 2.05, and the rings lie at 1.45, 1.75 and 2.05, spaced
        // by 0.3 like the furrows.
        yard.add(blot(centre, vec2(island.y + 1.05f), 16, raked, 3), Surface::Ground);
        for (const float ring : {0.45f, 0.75f, 1.05f})
            yard.add(stroke(arc(centre, vec2(island.y + ring), 0, 360, 17), {0.07f}, furrow, 4), Surface::Ground);
        yard.add(blot(centre, vec2(island.y + 0.15f), 10, moss, 4, 0.15f), Surface::Ground);
        yard.put(rock(dice, vec3(0.72f, 1.35f, 0.7f) * island.y, rgb(0x7d8084), moss), {centre.x, 0, centre.y});
        yard.put(rock(dice, vec3(0.42f) * island.y, rgb(0x7d8084), tones::stone),
                 {centre.x - 0.5f, 0, centre.y - 0.55f});
    }
}

void addTrees(Scenery& yard, Dice& dice) {
    for (const vec3& place : {vec3(-11, 0, 11), {11.4f, 0, 10.8f}, {-12.4f, 0, -10.8f}, {12.6f, 0, -10.6f}}) {
        addMoss(yard, {place.x, place.z}, {3.5f, 2.9f});
        yard.put(cherry(dice), place, dice.between(0, 360), 1.05f);
        yard.put(flecks(dice, 3.8f, 50, 0.24f, petalColor), place);
        yard.addMarker("Blossom", place + vec3(0, 3.2f, 0), {{"effect", std::string("petals")}});
        // Each part is 1 or -1, and 0 for y, so one set of offsets serves all four corners,
        // mirrored. For the tree at (-11, 0, 11) it is (1, 0, -1), which puts the first shrub at
        // (-8.4, 0, 11.6).
        const vec3 inwards = -glm::sign(place);
        yard.put(shrub(dice, rgb(0x5f8a48)), place + inwards * vec3(2.6f, 0, -0.6f));
        yard.put(shrub(dice, rgb(0xd47896)), place + inwards * vec3(3.5f, 0, 0.1f), 0, 0.7f);
        yard.put(shrub(dice, rgb(0x6f9a4c)), place + inwards * vec3(0.4f, 0, 2.2f), 0, 0.8f);
    }
    for (const vec3& place : {vec3(-28, 0, -0.5f), {-19, 0, -21}, {16, 0, -22}, {22, 0, 12.6f}}) {
        yard.put(cherry(dice, Detail::Far), place, dice.between(0, 360), 1.2f);

        yard.addMarker("Blossom", place + vec3(0, 3.6f, 0), {{"effect", std::string("petals")}});
    }
    yard.put(pine(dice), {-16.2f, 0, -2.6f}, -60, 0.85f);
    // These pines all stand outside the walls, and so do the cedars below, at z = 24 or more.
    for (const vec3& place : {vec3(18, 0, 22), {40, 0, -6}, {-35, 0, -9}, {5, 0, -30}, {-27, 0, 21}})
        yard.put(pine(dice, Detail::Far), place, dice.between(0, 360), 1.6f);
    for (const vec3& place :
         {vec3(-28.6f, 0, 14), {-20, 0, 14.6f}, {-28.6f, 0, -17}, {33.6f, 0, -23.6f}, {21, 0, -23.8f}, {18, 0, 14.2f}})
        yard.put(shrub(dice, rgb(0x5f8a48)), place, 0, 1.1f);
    yard.put(flecks(dice, 5.5f, 90, 0.15f, petalColor), {-24, 0, 5});
    // The yaw follows from x, which turns each cedar 87 degrees further than the one before
    // without a throw of the dice.
    for (float x = -2; x < 32; x += 2.9f)
        yard.put(cedar(shade(rgb(0x477558), dice.between(0.85f, 1.15f))), {x, 0, dice.between(24, 30)}, x * 30,
                 dice.between(6, 9));
    yard.put(stoneLantern(), {-14.9f, 0, 6.2f}, 20, 0.85f);
}

} // namespace

Scenery yard(vec3 towardsLight) {
    // One set of dice goes by reference through all the helpers below. An added throw or a changed
    // order of calls alters whatever is thrown afterwards, in the other helpers too.
    Dice dice(5);
    Scenery yard;
    yard.board = buildBoard({.light = rgb(0xb9ab88),
                             .dark = rgb(0x5f7a74),
                             .joint = rgb(0x39422f),
                             .rim = rgb(0x3f4650),
                             .inlay = rgb(0xe9dfc4),
                             .fitting = rgb(0x9c9c94),
                             .side = rgb(0x777a78),
                             .squares = BoardStyle::Flagstones});
    addGround(yard, dice);
    addCastle(yard, dice);
    addPond(yard, dice);
    addRockGarden(yard, dice);
    addTrees(yard, dice);
    yard.put(ropedRing(rgb(0xc9a574), palette::vermilion), {19.9f, 0, 1});
    for (const float z : {-10.f, -1.f, 8.f}) yard.put(archeryTarget(), {32, 0, z}, 90);
    // Centred on the spot "Terrace", at (-22, -11).
    addPaving(yard, dice, {-26, -15}, {-18, -7}, {6, 6});
    // Comes after everything that stands in the court, which must be in the scenery by now, and
    // before the mountain and the hills. The point's y is the world's z.
    castShadows(yard, towardsLight, rgb(0x26365f, 0.28f),
                [](vec2 point) { return point.x > west && point.x < east && point.y > south && point.y < north; });

    // The bearing and the yaw are both 48, so the mountain stays turned the same way to the middle
    // of the board if the two are changed together.
    yard.put({mountain(rgb(0x7c98bd), rgb(0xffffff), haze), Surface::Distant}, heading(48) * 245.f, 48, 62);
    yard.add(hills({170, 36, 70, 385, rgb(0x8fadbd), haze}), Surface::Distant);
    yard.add(hills({105, 17, 0, 360, rgb(0x5f8a7c), rgb(0xb9d0bd), true}), Surface::Distant);

    yard.addViewpoint({6, 3.4f, -7.5f}, -23, -5);
    yard.addSpot("Terrace", {-22, 0, -11}, 0);
    // The same position as the roped ring put in above.
    yard.addSpot("Ring", {19.9f, 0, 1}, 0, SpotKind::Ropes);
    yard.addSpot("Riding ground", {28.5f, 0, -18}, 0, SpotKind::Lane);
    yard.addSpot("Under the keep", {-22.5f, 0, 8.3f}, 0, SpotKind::AlternativeCamera);
    return yard;
}

} // namespace art::places
