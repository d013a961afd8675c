// A lake at dawn, seen along +z from the marker "Viewpoint". The middle is left calm for the menu to stand before.
#include "places/baking.h"
#include "places/buildings.h"
#include "places/camp.h"
#include "places/landscape.h"
#include "places/lanterns.h"
#include "places/places.h"
#include "places/plants.h"

namespace art::places {
namespace {

constexpr Color haze = rgb(0xf8d0a8);
constexpr Color turf = rgb(0x5d7a4c);
constexpr float lakeLevel = -1.5f;

// A low hill with a rocky edge and a level top.
Mesh knoll(vec3 size) {
    // A unit shape, roughened before it is scaled: size.x and size.z are roughly half widths, and
    // size.y is the height above the foot.
    const Mesh shape = lathe({{1.08f, -0.1f}, {0.98f, 0.3f}, {0.78f, 0.72f}, {0.5f, 0.98f}, {0, 1}}, 13, Ends::Open);
    const Mesh hill = flatShaded(scaled(roughened(shape, {0.08f, 0.04f, 0.08f}), size));
    return paintedByFace(hill, [&](vec3 centre, vec3) {
        return shade(centre.y < size.y * 0.2f ? rgb(0x69687a) : turf, 0.9f + 0.16f * speckle(centre));
    });
}

void addWoodedKnoll(Scenery& menu, Dice& dice, vec3 place, vec3 size) {
    menu.put(knoll(size), place);
    for (int tree = 0; tree < 22; ++tree) {
        const vec3 way = heading(dice.between(0, 360));
        const float out = dice.between(0.55f, 0.85f);
        // A straight line that runs a little below the knoll's smooth profile, so that trunks sink
        // in and do not float. At 0.55 of the way out it gives 0.87 of the height where the
        // profile has 0.93; at 0.85 it gives 0.52 against 0.57.
        const vec3 foot = place + way * size * out + vec3(0, size.y * (1.5f - 1.15f * out), 0);
        // Trees on the viewer's side stay lower, so that they do not hide what stands on top.
        const float headroom = way.z < 0 ? 0.7f : 1.2f;
        // Trees 0, 8 and 16 are cherries, the other nineteen cedars.
        if (tree % 8 == 0)
            menu.put(cherry(dice, Detail::Far), foot, 0, 0.9f);
        else
            menu.put(cedar(shade(rgb(0x35584c), dice.between(0.85f, 1.2f))), foot, 0, dice.between(4, 6.5f) * headroom);
    }
}

void addNearBanks(Scenery& menu, Dice& dice) {
    const vec3 size{6, 1.3f, 3.6f};
    for (const float side : {-1.f, 1.f}) {
        const vec3 centre{side * 11.5f, lakeLevel, 15};
        menu.put(knoll(size), centre);
        for (int i = 0; i < 30; ++i) {
            const float out = dice.between(0.15f, 1);
            // The headings cover the part of the bank that faces the viewer and the open middle,
            // and `side` mirrors them. The height falls slowly at first and then steeply, from
            // about 1.2 above the lake near the centre to 0.1 below it at the rim.
            const vec3 place = centre + heading(side * dice.between(150, 290)) * size * out +
                               vec3(0, size.y * (1 - std::pow(out, 3.4f)) - 0.1f, 0);
            // The outer rim gets rocks whatever the index is, so fewer than four shrubs may come
            // up.
            if (out > 0.82f)
                menu.put(rock(dice, vec3(1, 0.75f, 1) * dice.between(0.4f, 0.8f), rgb(0x85849a), rgb(0xa8a4ac)), place);
            else if (i % 8 == 1)
                menu.put(shrub(dice, rgb(0x4f7a48)), place, 0, 0.8f);
            else
                menu.put(grassTuft(dice, rgb(0x86a058)), place, 0, dice.between(0.7f, 1.2f));
        }
    }
    // The bank's top is at -1.5 + 1.3 = -0.2, so both trees are sunk by 0.1.
    menu.put(cherry(dice, Detail::Close), {-11.2f, -0.3f, 15}, -20, 1.85f);
    menu.put(pine(dice, Detail::Close), {12.9f, -0.3f, 16.5f}, 200, 1.8f);
    menu.put(stoneLantern(), {-7.7f, -0.55f, 14}, 20, 1.05f);
    menu.addMarker("Blossom", {-8, 6, 14}, {{"effect", std::string("petals")}});
    menu.addMarker("Blossom", {-4, 8, 12}, {{"effect", std::string("petals")}});
}

// The broken image of an upright thing, in dashes on the water between it and the viewer.
void addReflection(Scenery& menu, Dice& dice, vec2 foot, float width, Color color) {
    for (int dash = 0; dash < 8; ++dash) {
        // Shrinking the foot towards the origin moves the dash along the line to the viewer, which
        // holds only while the viewpoint stays at x = z = 0. The last dash lies at 0.71 of the
        // distance, and its alpha has gone from 0.6 to 0.18.
        const vec2 middle = foot * (1 - 0.042f * dash) + vec2(dice.between(-0.15f, 0.15f), 0);
        const Mesh glint = blot(middle, vec2(width * dice.between(0.45f, 0.75f), foot.y * 0.014f), 6,
                                withAlpha(color, 0.6f - 0.06f * dash));
        menu.put({glint, Surface::Veil}, {0, lakeLevel + 0.05f, 0});
    }
}

// A skein of geese on their way past the mountain.
void addGeese(Scenery& menu, Dice& dice) {
    Mesh skein;
    for (int goose = -3; goose <= 3; ++goose) {
        const float beat = dice.between(0.1f, 0.7f);
        const Mesh wings =
            stroke({{-1, beat}, {-0.45f, 0.3f}, {0, 0}, {0.45f, 0.3f}, {1, beat}}, {0, 0.28f, 0}, rgb(0x3d3f5c));
        // The leader is at the origin and both arms trail towards +x, one upwards and one
        // downwards. The term without abs makes them uneven: the last geese are 11.1 and 7.5
        // behind.
        append(skein, moved(upright(wings), {std::abs(goose) * 3.1f + goose * 0.6f, goose * 1.2f, 0}));
    }
    menu.addDrifting(skein, {17, 37, 110});
}

} // namespace

// The light direction goes unnamed, but it must stay in the signature, because main calls all
// builders through one type of pointer.
Scenery menu(vec3) {
    // One seeded sequence serves the whole scene. An extra draw, or a different order of the calls
    // below, changes everything that is drawn after it.
    Dice dice(14);
    Scenery menu;
    // The square of u crowds the rows near the viewer, where the water is seen closely, and also
    // widens the sheet from 60 at the front to 520 at z = 240.
    const Mesh lake =
        sheet(8, 6, [](float u, float v) { return vec3((v - 0.5f) * (60 + 460 * u * u), lakeLevel, 240 * u * u); });
    menu.add(painted(lake,
                     [](const Vertex& vertex) {
                         return glm::mix(rgb(0x3f6a8a), rgb(0xb9b4b8), glm::smoothstep(5.f, 110.f, vertex.position.z));
                     }),
             Surface::Water);
    menu.swell = 0.03f;
    addNearBanks(menu, dice);
    addGeese(menu, dice);

    menu.put(torii(), {5.5f, lakeLevel, 42}, 14, 1.25f);
    // The feet of the gate, worked out by hand for its place, turn and scale; they must be changed
    // together with the line above.
    for (const vec2& foot : Line{{3.1f, 41.6f}, {7.7f, 40.4f}})
        addReflection(menu, dice, foot, 0.9f, palette::vermilion);
    menu.put(boat(), {-8, lakeLevel - 0.1f, 42}, 20);
    addWoodedKnoll(menu, dice, {-30, lakeLevel, 84}, {20, 5, 13});
    // The knoll's top is at -1.5 + 5 = 3.5, so the pagoda is set 0.3 into it. The keep below is
    // sunk by 0.5 in the same way.
    menu.put(pagoda(), {-26, 3.2f, 83}, 25, 1.15f);
    addWoodedKnoll(menu, dice, {40, lakeLevel, 104}, {25, 7, 16});
    menu.put(keep(13, 3), {36, 5, 103}, -10, 0.9f);

    menu.put({mountain(rgb(0x56699a), rgb(0xfff2e6), haze), Surface::Distant}, {12, -2, 250}, 0, 70);
    // The two far ranges leave a gap between headings -2 and 12, in which the mountain stands, at
    // about 3 degrees. Both taper to nothing at the gap.
    menu.add(moved(hills({150, 30, -70, -2, rgb(0x8189ac), haze}), {0, -1, 0}), Surface::Distant);
    menu.add(moved(hills({148, 27, 12, 70, rgb(0x8189ac), haze}), {0, -1, 0}), Surface::Distant);
    menu.add(moved(hills({125, 12, -70, -5, rgb(0x56708a), rgb(0xcdbfb4), true}), {0, -1, 0}), Surface::Distant);
    menu.addDrifting(mistBank({84, 8}, rgb(0xfff0dc, 0.9f)), {0, 16, 122});
    menu.addDrifting(mistBank({110, 7}, rgb(0xfff0dc, 0.85f)), {30, 3, 118});
    menu.addDrifting(mistBank({60, 5}, rgb(0xfff0dc, 0.75f)), {-26, 1, 62});
    menu.addDrifting(mistBank({56, 4.5f}, rgb(0xfff0dc, 0.7f)), {30, 0.8f, 70});
    menu.addViewpoint({0, 2.6f, 0}, 0, -4);
    return menu;
}

} // namespace art::places
