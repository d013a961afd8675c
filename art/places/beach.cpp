// A war camp on the sand at sunset. The sea lies towards +z, the camp towards -z.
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

constexpr Color sand = rgb(0xd8b690);
constexpr Color haze = rgb(0xf3b584);
constexpr Color crag = rgb(0x7c7080);
// Shared by the water, the foam and the things that stand in the sea. The dry sand is at 0, so the
// sea lies 0.16 below it.
constexpr float seaLevel = -0.16f;

// The z at which the dry sand ends.
float shoreAt(float x) {
    // About 8.9 in front of the board. From x = -7 to -27 the shore draws back by 9, to about z =
    // 0, and from 9 to 24 it advances by 8, to about 17; the sine adds a wobble of at most 0.35.
    return 8.9f - 9 * glm::smoothstep(7.f, 27.f, -x) + 8 * glm::smoothstep(9.f, 24.f, x) + 0.35f * std::sin(x * 0.55f);
}

// One row of vertices. alongShore joins each row to the one before it, and the triangles face up
// only if the offsets grow through the list, from land to sea.
struct Band {
    float offset; // metres seawards of the shore
    float height;
    Color color;
};

// Strips that follow the shore, finely divided near the board and coarsely far from it.
Mesh alongShore(const std::vector<Band>& bands) {
    // 44 columns make 45 vertices a row, which is why the row before is found at here - 45 below.
    // Through the seventh power the columns are 1.7 m apart in the middle but 66 m at the ends,
    // where x reaches 268.
    constexpr std::uint32_t columns = 44;
    Mesh mesh;
    for (const Band& band : bands)
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const float along = 2.f * column / columns - 1, x = 38 * along + 230 * std::pow(along, 7.f);
            // Up to 10 m from the shore a row copies its curve in full, at 50 m by half, and from
            // 90 m on it runs straight, so the far bands do not repeat the bays.
            const float follow = 1 - glm::smoothstep(10.f, 90.f, std::abs(band.offset));
            const vec3 point{x, band.height, shoreAt(x) * follow + band.offset};
            const auto here = static_cast<std::uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back({point, {0, 1, 0}, shade(band.color, 1 + 0.05f * noise(point * 0.2f))});
            // The first column has no neighbour on its left and the first row none before it, so
            // neither makes triangles.
            if (column > 0 && here > columns)
                mesh.indices.insert(mesh.indices.end(), {here - 1, here, here - columns - 1, here - 1,
                                                         here - columns - 1, here - columns - 2});
        }
    return mesh;
}

// The sand runs on under the water. It sinks from -0.01 to -0.3 between 0.1 and 2.6 m, and so
// passes seaLevel at about 1.4 m. The waterline shows there, while the sea's own edge, at 0.7 m,
// is hidden beneath the sand. Changing seaLevel or these heights moves the waterline.
void addSandAndSea(Scenery& beach) {
    beach.add(alongShore({{-170, 0, rgb(0x7d8557)},
                          {-42, 0, rgb(0x9a9a62)},
                          {-30, 0, rgb(0xcbb184)},
                          {-14, 0, sand},
                          {-5, 0, sand},
                          {-0.3f, 0, rgb(0xe8cba6)},
                          {0.1f, -0.01f, rgb(0xb39482)},
                          {2.6f, -0.3f, rgb(0x8f8a80)}}),
              Surface::Ground);
    beach.add(alongShore({{0.7f, seaLevel, rgb(0x9cc4b4, 0)},
                          {2.4f, seaLevel, rgb(0x62a8a6, 0.2f)},
                          {5, seaLevel, rgb(0x3d8796, 0.5f)},
                          {10, seaLevel, rgb(0x2f6688)},
                          {22, seaLevel, rgb(0x4a5488)},
                          {70, seaLevel, rgb(0x8a6690)},
                          {260, seaLevel, rgb(0xa87890)}}),
              Surface::Water);
    beach.swell = 0.07f;
}

// Ripples that the wind has combed into the sand, with grit and shells between them.
void addRipples(Scenery& beach, Dice& dice, vec3 centre, float nearest, float farthest, int groups) {
    for (int group = 0; group < groups; ++group) {
        // Steps of 137.5 degrees, the golden angle, spread the groups round the centre without
        // lining them up.
        const vec3 place = centre + heading(group * 137.5f) * dice.between(nearest, farthest);
        // Leaves out groups in the sea or within 2 m of the shore. A group left out throws no
        // further dice, so a new shoreline also changes what is thrown afterwards.
        if (place.z > shoreAt(place.x) - 2) continue;
        for (int ripple = 0; ripple < 3; ++ripple) {
            const vec2 middle = vec2(place.x + dice.between(-0.5f, 0.5f), place.z + ripple * 0.3f);
            const float half = dice.between(0.7f, 1.4f);
            // Widths of 0 at both ends let the ripple run out into the sand, and the four points
            // give it a slight wave.
            beach.add(stroke({middle - vec2(half, 0.1f), middle + vec2(-half / 3, 0.09f),
                              middle + vec2(half / 3, -0.04f), middle + vec2(half, 0.12f)},
                             {0, 0.14f, 0.1f, 0}, shade(sand, ripple == 1 ? 1.08f : 0.9f), 1),
                      Surface::Ground);
        }
        beach.put(flecks(dice, 1.5f, 5, 0.13f, group % 2 ? rgb(0xfaeedd) : rgb(0x9a8078)), place);
    }
}

void addRocks(Scenery& beach, Dice& dice, vec3 place, float size) {
    beach.put(rock(dice, vec3(1, 0.85f, 0.85f) * size, crag, rgb(0x9a8585)), place);
    for (const float share : {0.45f, 0.28f})
        beach.put(rock(dice, vec3(1, 0.8f, 1) * size * share, crag, rgb(0x9a8585)),
                  place + heading(dice.between(0, 360)) * size * 1.2f);
}

void addFoam(Scenery& beach, vec2 centre, float radius) {
    // The foam lies 0.08 above seaLevel, just more than the 0.07 set as the sea's swell.
    beach.add(moved(blot(centre, vec2(radius), 12, rgb(0xfff4e0, 0.55f), 0, 0.3f), {0, seaLevel + 0.08f, 0}),
              Surface::Veil);
}

void addShallows(Scenery& beach, Dice& dice) {
    beach.put(torii(), {3.5f, seaLevel, 15.2f}, 8, 0.9f);
    // The gate is turned by 8 degrees and 0.14 is the tangent of that, so the foam keeps to its
    // line: z is 15.45 at x = 1.7 and 14.95 at 5.3. Turn the gate and this factor must follow.
    for (const float x : {1.7f, 5.3f}) addFoam(beach, {x, 15.2f - (x - 3.5f) * 0.14f}, 0.7f);

    // The wedded rocks.
    beach.put(rock(dice, {1.7f, 3.1f, 1.5f}, crag, rgb(0x667a50)), {-11.5f, seaLevel, 15});
    beach.put(rock(dice, {0.9f, 1.2f, 0.8f}, crag, rgb(0x9a8585)), {-10.4f, seaLevel, 13.9f});
    beach.put(rock(dice, {1.1f, 1.9f, 1}, crag, rgb(0x667a50)), {-6.8f, seaLevel, 16});
    // The ends of the rope are fixed points near the two rocks, so it does not follow when they
    // are moved.
    beach.put(sacredRope({-10.7f, 2.2f, 14.7f}, {-7.2f, 1.35f, 15.5f}, 0.13f), {});
    beach.put(pine(dice, Detail::Far), {-11.7f, 2.6f, 15}, 160, 0.36f);
    addFoam(beach, {-11.5f, 15}, 2.1f);
    addFoam(beach, {-6.8f, 16}, 1.45f);
    // The middle value is not a height but the size for addRocks; the foam's radius is 1.35 times
    // that.
    for (const vec3& reef :
         {vec3(-15.5f, 0.9f, 9.5f), {11, 0.8f, 14}, {-25, 1.7f, 8}, {19, 1.5f, 24}, {-33, 2.2f, 3}}) {
        addRocks(beach, dice, {reef.x, seaLevel, reef.z}, reef.y);
        addFoam(beach, {reef.x, reef.z}, reef.y * 1.35f);
    }
    beach.put(rock(dice, {7, 4.5f, 5}, crag, rgb(0x566c48)), {-44, seaLevel, 40});
    // The factor of 50 only serves to turn the two trees differently, to 220 and 35 degrees once
    // full turns are taken off.
    for (const float x : {-46.f, -42.5f}) beach.put(pine(dice, Detail::Far), {x, 3.4f, 40}, x * 50, 1.1f);

    beach.put(boat(), {-10.6f, 0, 5.2f}, -112);
    beach.put(boat(), {-19, seaLevel - 0.1f, 14}, -160);
}

// The brazier is a mesh, but the fire is a marker 1.55 m above its foot, so the two are placed
// together here.
void addFire(Scenery& beach, vec3 place) {
    beach.put(brazier(), place);
    beach.addMarker("Fire", place + vec3(0, 1.55f, 0), {{"effect", std::string("fire")}});
}

void addCamp(Scenery& beach) {
    beach.put(curtain({{10.6f, -9.6f},
                       {8.4f, -12},
                       {5.1f, -12.8f},
                       {1.7f, -13},
                       {-1.7f, -13},
                       {-5.1f, -12.8f},
                       {-8.4f, -12},
                       {-10.6f, -9.6f}},
                      palette::paper, palette::indigo),
              {});
    beach.put(curtain(arc({0, -21}, vec2(7.4f), 105, 255, 7), rgb(0xb5382c), palette::paper), {});
    beach.add(rectangle({-2.4f, -12.4f}, {2.4f, -9.8f}, palette::gold, 2), Surface::Ground);
    // This mat is 0.12 m smaller on each side and one layer higher, so the gold one beneath shows
    // as a border.
    beach.add(rectangle({-2.28f, -12.28f}, {2.28f, -9.92f}, rgb(0xa8352c), 3), Surface::Ground);
    // The middle stool stands 0.6 m farther back, and the outer two are turned by 28 degrees in
    // opposite directions.
    for (const float x : {-1.4f, 0.f, 1.4f}) beach.put(campStool(), {x, 0, x == 0 ? -11.5f : -10.9f}, x * 20);
    beach.put(warDrum(), {-6.3f, 0, -10.8f}, 205);
    beach.put(spearRack(), {6.2f, 0, -11.5f}, 168);
    // The third cask rests on the first two: it is 0.72 m up and midway between them, at 9, -8.95.
    for (const vec3& place :
         {vec3(9.3f, 0, -8.6f), {8.7f, 0, -9.3f}, {9, 0.72f, -8.95f}, {-9.6f, 0, 1.2f}, {-10.3f, 0, 0.7f}})
        beach.put(cask(), place, place.x * 90);
    for (const float side : {-1.f, 1.f}) {
        addFire(beach, {side * 3.3f, 0, -12.1f});
        addFire(beach, {side * 8.4f, 0, 8.1f});
        addFire(beach, {side * 6.6f, 0, -19});
        beach.put(banner(palette::vermilion, palette::paper), {side * 3.4f + 0.4f, 0, -13.6f}, 180);
        beach.put(banner(palette::indigo, palette::paper), {side * 12, 0, -8}, 180 - side * 50);
    }
    // Two rows of four, stepping 1 m towards -z. Each shield is turned 5 degrees further than the
    // last, so the left row goes from -92 to -107.
    for (int i = 0; i < 4; ++i) {
        beach.put(shield(), {-9.9f - 0.1f * i, 0, -2 - 1.f * i}, -92 - 5.f * i);
        beach.put(shield(), {9.8f + 0.1f * i, 0, 0.6f - 1.f * i}, 84 + 5.f * i);
    }
    beach.put(banner(palette::paper, palette::vermilion), {11.6f, 0, 2.4f}, 50);
    beach.put(banner(palette::vermilion, palette::paper), {-11.8f, 0, -0.4f}, -50);
}

void addGrowth(Scenery& beach, Dice& dice) {
    const Color grass = rgb(0x8c9a55);
    beach.put(pine(dice), {14, 0, 8.6f}, 200);
    beach.put(pine(dice), {13.4f, 0, -4.8f}, 80, 0.9f);
    beach.put(pine(dice), {-14.6f, 0, 2.6f}, -70, 0.95f);
    beach.put(pine(dice), {-12.6f, 0, -14}, 20, 1.15f);
    beach.put(pine(dice), {12.4f, 0, -15}, 170, 1.2f);
    for (const vec3& place : {vec3(-29, 0, -12),
                              {-23, 0, -18},
                              {-12, 0, -27},
                              {-3, 0, -33},
                              {9, 0, -31},

                              {31, 0, -12},
                              {34, 0, 1},
                              {45, 0, 3},
                              {58, 0, 7},
                              {-36, 0, -9}})
        beach.put(pine(dice, Detail::Far), place, dice.between(-130, -50), dice.between(1.25f, 1.7f));

    // As with the reefs, the middle value is a size, and the rocks themselves stand at height 0.
    // The tufts grow half a metre farther out than that size, 1.35 m from the middle of the first
    // rock.
    for (const vec3& place : {vec3(11.8f, 0.85f, 6.2f),
                              {11.4f, 0.6f, -5.2f},
                              {-13, 0.8f, 1.4f},
                              {-9.6f, 0.5f, -7.4f},
                              {-14.5f, 1.1f, -13},
                              {15, 1, -13.5f},
                              {29, 1.3f, -1},
                              {-27, 1.2f, -4}}) {
        addRocks(beach, dice, {place.x, 0, place.z}, place.y);
        for (int tuft = 0; tuft < 3; ++tuft)
            beach.put(grassTuft(dice, grass),
                      vec3(place.x, 0, place.z) + heading(dice.between(0, 360)) * (place.y + 0.5f), 0,
                      dice.between(0.8f, 1.4f));
    }
    // Small growth close round the board, but outside the square of 7 m to each side in which
    // castShadows clears all shadow.
    for (const vec3& place :
         {vec3(8.4f, 0, 3), {8.8f, 0, -5.6f}, {-8.3f, 0, 3.2f}, {-8.5f, 0, -0.8f}, {-4, 0, -8.4f}, {5, 0, 8.1f}}) {
        beach.put(grassTuft(dice, grass), place, 0, 0.8f);
        beach.put(rock(dice, {0.2f, 0.13f, 0.17f}, crag, crag), place + dice.within({0.3f, 0, 0.7f}));
    }
}

void addDistance(Scenery& beach) {
    beach.put({mountain(rgb(0x5d5586), rgb(0xffe0cf), haze), Surface::Distant}, heading(13) * 245.f - vec3(0, 1, 0), 13,
              46);
    beach.add(hills({200, 15, 26, 120, rgb(0x94708f), haze}), Surface::Distant);
    beach.add(hills({205, 11, -110, -38, rgb(0x94708f), haze}), Surface::Distant);
    beach.add(hills({170, 34, 70, 290, rgb(0x77628a), haze}), Surface::Distant);
    beach.add(hills({95, 12, 62, 275, rgb(0x3e4a5c), rgb(0xb08a78), true}), Surface::Distant);
    // The mist hangs 160 m away, nearer than the mountain at 245 m and in almost the same
    // direction, so it passes in front of it.
    beach.addDrifting(mistBank({130, 9}, rgb(0xffd9b0, 0.85f)), heading(18) * 160.f + vec3(0, 9, 0), 18);
}

} // namespace

Scenery beach(vec3 towardsLight) {
    // A fixed seed makes the same beach every time. The helpers share these dice by reference, so
    // an extra throw in one, or another order of calls, changes the random pieces that come after.
    Dice dice(21);
    Scenery beach;
    // Has to be set before castShadows, which lets the board cast a shadow and keeps the square
    // under it clear.
    beach.board = buildBoard({.light = rgb(0xc9b794),
                              .dark = rgb(0x627a88),
                              .joint = tones::timber,
                              .rim = rgb(0x4d3529),
                              .inlay = rgb(0xeed9a8),
                              .fitting = rgb(0xa9824f),
                              .side = rgb(0x5d4130),
                              .squares = BoardStyle::Planks});
    addSandAndSea(beach);
    addRipples(beach, dice, {}, 9.5f, 13.5f, 26);
    // The first three centres are those of the spots Shore, Camp and Strand added below; move them
    // together.
    for (const vec3& centre : {vec3(-20, 0, -6), {0, 0, -21}, {22, 0, 9.5f}, {32, 0, 10}})
        addRipples(beach, dice, centre, 1, 6, 9);
    addCamp(beach);
    addGrowth(beach, dice);
    beach.put(ropedRing(rgb(0xc49f78), palette::vermilion), {22, 0, -5});
    for (const float x : {30.f, 39.f, 48.f}) beach.put(archeryTarget(), {x, 0, 6}, 180);
    addShallows(beach, dice);
    // Comes after everything that is to cast a shadow. The limit lets shadows reach 0.2 m past the
    // shore but keeps them off the open water.
    castShadows(beach, towardsLight, rgb(0x40305e, 0.3f), [](vec2 point) { return point.y < shoreAt(point.x) + 0.2f; });
    addDistance(beach);

    beach.addViewpoint({4, 2.9f, -4}, -7, 2);
    beach.addSpot("Shore", {-20, 0, -6}, 0);
    // Repeats the position of the roped ring put down above, as Camp repeats the centre of the
    // curtain's arc in addCamp.
    beach.addSpot("Ring", {22, 0, -5}, 0, SpotKind::Ropes);
    beach.addSpot("Strand", {22, 0, 9.5f}, 90, SpotKind::Lane);
    beach.addSpot("Camp", {0, 0, -21}, 180, SpotKind::AlternativeCamera);
    return beach;
}

} // namespace art::places
