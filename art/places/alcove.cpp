// The corner of a hall in which the character panel shows a figure: a round dais, with its top at the origin, before a
// painted screen. It is only ever seen from the front.
#include "places/baking.h"
#include "places/interior.h"
#include "places/lanterns.h"
#include "places/places.h"

namespace art::places {

Scenery alcove(vec3 towardsLight) {
    constexpr float wall = 4.2f, top = -groundLevel;
    Scenery corner;
    corner.put(foldingScreen(Motif::Pine), {-0.3f, 0, 3}, 0, 1.25f);
    corner.put(armourStand(palette::vermilion, palette::gold), {-4.5f, 0, 2.6f}, -20, 1.1f);
    corner.put(vase(), {3.6f, 0, 2.2f}, 180);
    std::vector<Lamp> lamps{{{0, 1.2f, 1.2f}, 5.5f, rgb(0x847450)}};
    for (const float x : {-3.6f, 2.5f}) {
        corner.put(floorLamp(), {x, 0, 1.4f});
        lamps.push_back({{x, 0.9f, 1.4f}, 3.5f, rgb(0x8c6c38)});
    }
    corner.add(turned({{1.12f, 0}, {1.12f, 0.1f}, {0.98f, 0.12f}, {0.98f, top - 0.06f}}, 40, tones::lacquer));
    corner.add(turned({{0.98f, top - 0.06f}, {1.04f, top - 0.05f}, {1.04f, top}, {0.96f, top}}, 40, palette::gold),
               Surface::Gilt);
    castShadows(corner, towardsLight, rgb(0x120c18, 0.35f), [](vec2 point) { return point.y < wall; });

    corner.add(turned({{0.96f, top}, {0, top}}, 40, rgb(0x6e6a58)), Surface::Ground);
    corner.add(tatami({4, 2}), Surface::Ground);
    for (int bay = -4; bay < 4; ++bay) corner.put(wallBay(Bay::MoonlitPaper), {(bay + 0.5f) * bayWidth, 0, wall});
    bakeLamps(corner, lamps, rgb(0x625e72));
    // Where the character camera stands, so that the faces it sees are kept.
    corner.addViewpoint({0, top + 1.5f, -6}, 0, 4.6f);
    return corner;
}

} // namespace art::places
