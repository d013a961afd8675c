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

constexpr Color haze = rgb(0xf4d6b4);
constexpr Color turf = rgb(0x5d7a4c);
constexpr float lakeLevel = -1.5f;

// A low hill with a rocky edge and a level top.
Mesh knoll(vec3 size) {
    const Mesh shape = lathe({{1.08f, -0.1f}, {0.98f, 0.3f}, {0.78f, 0.72f}, {0.5f, 0.98f}, {0, 1}}, 13, Ends::Open);
    const Mesh hill = flatShaded(scaled(roughened(shape, {0.08f, 0.04f, 0.08f}), size));
    return paintedByFace(hill, [&](vec3 centre, vec3) {
        return shade(centre.y < size.y * 0.3f ? rgb(0x69687a) : turf, 0.9f + 0.16f * speckle(centre));
    });
}

void addWoodedKnoll(Scenery& menu, Dice& dice, vec3 place, vec3 size) {
    menu.put(knoll(size), place);
    for (int tree = 0; tree < 26; ++tree) {
        const vec3 way = heading(dice.between(0, 360));
        const float out = dice.between(0.55f, 0.85f);
        const vec3 foot = place + way * size * out + vec3(0, size.y * (1.5f - 1.15f * out), 0);
        const float headroom = way.z < 0 ? 0.7f : 1.2f;
        if (tree % 6 == 0)
            menu.put(cherry(dice, Detail::Far), foot, 0, 0.9f);
        else
            menu.put(cedar(shade(rgb(0x35584c), dice.between(0.85f, 1.2f))), foot, 0, dice.between(4, 6.5f) * headroom);
    }
}

void addNearBank(Scenery& menu, Dice& dice) {
    menu.put(knoll({9, 1.5f, 6}), {-8.5f, lakeLevel, 13});
    menu.put(knoll({7, 1.5f, 5}), {10.5f, lakeLevel, 14});
    menu.put(cherry(dice), {-9.3f, -0.1f, 14}, 30, 1.75f);
    menu.put(pine(dice), {11.2f, -0.1f, 15}, 170, 1.5f);
    menu.put(stoneLantern(), {-5.6f, -0.1f, 12.6f}, 20, 1.05f);
    menu.put(banner(palette::vermilion, palette::paper), {8.1f, -0.2f, 13}, 10);
    menu.addMarker("Blossom", {-7, 5.5f, 12}, {{"effect", std::string("petals")}});
    menu.addMarker("Blossom", {-3, 7, 8}, {{"effect", std::string("petals")}});
    for (int i = 0; i < 26; ++i) {
        const vec3 place = vec3(i % 2 ? -7.5f : 9.8f, -0.2f, i % 2 ? 11.5f : 12.8f) + dice.within({3, 0, 1.3f});
        if (i % 5 == 0)
            menu.put(rock(dice, vec3(dice.between(0.45f, 0.7f)), rgb(0x77768a), turf), place);
        else if (i % 7 == 1)
            menu.put(shrub(dice, i == 8 ? rgb(0x4f7a48) : rgb(0xd9628a)), place);
        else
            menu.put(grassTuft(dice, rgb(0x7d9852)), place, 0, 1.2f);
    }
}

} // namespace

Scenery menu(vec3) {
    Dice dice(14);
    Scenery menu;
    const Mesh lake =
        sheet(8, 6, [](float u, float v) { return vec3((v - 0.5f) * (60 + 460 * u * u), lakeLevel, 240 * u * u); });
    menu.add(painted(lake,
                     [](const Vertex& vertex) {
                         return glm::mix(rgb(0x3f6a8a), rgb(0xb9b4b8), glm::smoothstep(5.f, 110.f, vertex.position.z));
                     }),
             Surface::Water);
    menu.swell = 0.03f;
    addNearBank(menu, dice);

    menu.put(torii(), {7.5f, lakeLevel, 40}, 14, 1.25f);
    menu.put(boat(), {-8, lakeLevel - 0.1f, 42}, 20);
    addWoodedKnoll(menu, dice, {-33, lakeLevel, 80}, {20, 5, 13});
    menu.put(pagoda(), {-29, 3.2f, 79}, 25, 1.15f);
    addWoodedKnoll(menu, dice, {46, lakeLevel, 100}, {25, 7, 16});
    menu.put(keep(13, 3), {43, 5, 99}, -10, 0.9f);

    menu.put({mountain(rgb(0x56699a), rgb(0xfff2e6), haze), Surface::Distant}, {12, -2, 270}, 0, 74);
    menu.add(moved(hills({150, 30, -70, -2, rgb(0x8189ac), haze}), {0, -1, 0}), Surface::Distant);
    menu.add(moved(hills({148, 27, 12, 70, rgb(0x8189ac), haze}), {0, -1, 0}), Surface::Distant);
    menu.add(moved(hills({125, 12, -70, -5, rgb(0x56708a), rgb(0xcdbfb4), true}), {0, -1, 0}), Surface::Distant);
    menu.addMist(mistBank({120, 10}, rgb(0xfff0dc, 0.9f)), {-12, 17, 140});
    menu.addMist(mistBank({110, 7}, rgb(0xfff0dc, 0.85f)), {30, 3, 118});
    menu.addMist(mistBank({60, 5}, rgb(0xfff0dc, 0.75f)), {-26, 1, 62});
    menu.addMist(mistBank({56, 4.5f}, rgb(0xfff0dc, 0.7f)), {30, 0.8f, 70});
    menu.addMarker("Viewpoint", {0, 2.6f, 0}).rotation = turn({-4, 0, 0});
    return menu;
}

} // namespace art::places
