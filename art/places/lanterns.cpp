/*
 * Assembles lamps and fires from simple solids, with the lit parts on Surface::Glow and the frames
 * in plain colours. No light is computed here: brightness is painted by mixing towards the two
 * colours below, according to where a vertex lies. Parts that repeat around an axis are built once
 * and put again at several yaws. The functions keep no state and use no dice, so equal arguments
 * give equal props.
 */
#include "places/lanterns.h"

#include "places/strokes.h"

namespace art::places {
namespace {

constexpr Color hot = rgb(0xfff0b8);
constexpr Color amber = rgb(0xf2a246);

} // namespace

Prop stoneLantern() {
    const Color stone = rgb(0xa7a699);
    Prop lantern(
        turned({{0.44f, 0}, {0.4f, 0.18f}, {0.17f, 0.26f}, {0.15f, 0.85f}, {0.42f, 1.02f}, {0.4f, 1.1f}, {0, 1.1f}}, 6,
               stone));
    // The fire box stands on the pedestal's top at 1.1 and reaches 1.5, just into the roof that
    // begins at 1.48, so no gap shows between them.
    lantern.add(block({0.44f, 0.4f, 0.44f}, {0, 1.1f, 0}, stone));
    for (const float yaw : {0.f, 90.f, 180.f, 270.f})
        lantern.put({upright(rectangle({-0.12f, 1.17f}, {0.12f, 1.42f}, amber, 57)), Surface::Glow}, {}, yaw);
    lantern.add(turned({{0, 1.48f}, {0.62f, 1.52f}, {0.26f, 1.68f}, {0.06f, 1.84f}}, 6, rgb(0x86907a)));
    lantern.add(turned({{0.05f, 1.82f}, {0.13f, 1.93f}, {0, 2.1f}}, 4, stone));
    return lantern;
}

Prop brazier() {
    Prop brazier(turned({{0.12f, 0.95f}, {0.36f, 1.3f}, {0, 1.22f}}, 6, tones::lacquer));
    for (const float leg : {0.f, 120.f, 240.f}) {
        // Each leg leans right through the axis to the far side. It crosses two thirds of the way
        // up, at about y = 0.83, just under the bowl's bottom at 0.95.
        brazier.add(stick(heading(leg) * 0.5f, heading(leg) * -0.25f + vec3(0, 1.25f, 0), 0.045f, tones::timber));
        // The three tongues are 0.75, 0.6 and 0.45 high.
        const float height = 0.75f - leg / 800;
        const Mesh tongue =
            tube({{0, 0, 0}, {0.02f, height * 0.3f, 0}, {0.1f, height, 0}}, {0.12f, 0.17f, 0}, 4, Ends::Open);
        brazier.put({painted(tongue,
                             [&](const Vertex& vertex) {
                                 // Painted before the tongue is lifted into the bowl, so y still
                                 // counts from its root. Full red is reached at five sixths of its
                                 // height.
                                 return glm::mix(rgb(0xffd970), rgb(0xee4a1f),
                                                 glm::clamp(vertex.position.y / height * 1.2f, 0.f, 1.f));
                             }),
                     Surface::Glow},
                    heading(leg) * 0.11f + vec3(0, 1.22f, 0), leg);
    }
    return brazier;
}

Prop floorLamp() {
    Prop lamp(block({0.62f, 0.12f, 0.62f}, {0, 0.3f, 0}, tones::lacquer));
    const Mesh paper =
        painted(sheet(2, 2, [](float u, float v) { return vec3(0.56f * (u - 0.5f), 1.35f - 0.93f * v, -0.28f); }),
                [](const Vertex& vertex) {
                    return glm::distance(vertex.position, {0, 0.88f, -0.28f}) < 0.1f ? hot : glm::mix(hot, amber, 0.7f);
                });
    // One side carries a single corner post; the four quarter turns below supply the other
    // corners.
    Prop side(paper, Surface::Glow);
    side.add(stick({0.29f, 0, -0.29f}, {0.29f, 1.46f, -0.29f}, 0.045f, tones::lacquer));
    for (const float y : {1.08f, 1.32f})
        side.add(upright(rectangle({-0.29f, y}, {0.29f, y + 0.035f}, tones::lacquer, 72)));
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) lamp.put(side, {}, yaw);
    lamp.add(moved(rectangle(vec2(-0.28f), vec2(0.28f), hot), {0, 1.3f, 0}), Surface::Glow);
    return lamp;
}

Prop hangingLantern(Color paper, float cord) {
    const Mesh globe = lathe({{0.18f, -0.42f}, {0.36f, -0.18f}, {0.36f, 0.18f}, {0.18f, 0.42f}}, 7, Ends::Open);
    Prop lantern(painted(globe,
                         [&](const Vertex& vertex) {
                             return std::abs(vertex.position.y) < 0.3f ? glm::mix(paper, hot, 0.3f)
                                                                       : shade(paper, 0.8f);
                         }),
                 Surface::Glow);
    // A closed box that runs through the globe. Its middle is hidden inside the wider paper, and
    // its ends stick out as the two caps.
    lantern.add(turned({{0, -0.5f}, {0.22f, -0.48f}, {0.22f, 0.48f}, {0, 0.5f}}, 4, tones::lacquer));
    // The cord is measured from the lantern's centre, so a length under 0.5 stays inside the box.
    lantern.add(stick({0, 0.4f, 0}, {0, cord, 0}, 0.02f, tones::lacquer));
    return lantern;
}

Prop wallLantern(Color paper) {
    // The spot's alpha serves to tell the inner vertices from the rim. The new colour replaces it,
    // so the rim takes the alpha of the paper.
    const Mesh globe = painted(softSpot({0, 0}, {0.38f, 0.46f}, paper, 12), [&](const Vertex& vertex) {
        return vertex.color.a > 0 ? glm::mix(paper, hot, 0.6f) : paper;
    });
    Prop lantern(upright(globe), Surface::Glow);
    for (const float y : {-0.52f, 0.4f})
        lantern.add(upright(rectangle({-0.19f, y}, {0.19f, y + 0.12f}, tones::lacquer, 2)));
    return lantern;
}

} // namespace art::places
