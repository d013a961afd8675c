/*
 * Builds carried and tied-on pieces as meshes around a standing body and hands each to the figure
 * with a rule for what moves it. Positions are in the body's own space, with +z ahead and the
 * swords at -x. Cords, beads and belts are modelled in place, while the quiver and the flag are
 * built upright at the origin, then turned and moved to the back. The functions share nothing but
 * the figure they are given, whose level of detail sets side counts and decides which small parts
 * are built.
 */
#include "figures/gear.h"

#include "kit/noise.h"

namespace art::figures {

using namespace humanoid;

void addScabbards(Figure& figure, float margin) {
    const Livery& livery = figure.livery;
    // The waist radius grows with girth, so the scabbard keeps `margin` clear of a stout figure as
    // well as a slim one. With girth 1 and margin 0.02, x is -0.185.
    const float x = -0.165f * figure.girth - margin;
    const vec3 mouth(x + 0.02f, 1.09f, 0.13f), tip(x - 0.1f, 0.72f, -0.47f);
    // The middle point hangs 0.025 below the straight line from mouth to tip, which gives the
    // scabbard its curve.
    Mesh gear = figure.cord({mouth, glm::mix(mouth, tip, 0.5f) - vec3(0, 0.025f, 0), tip}, {0.02f, 0.017f},
                            rgb(0x221d1e, lacquered));
    if (figure.isClose()) {
        // `way` is a unit vector, so the factors below are lengths: the short sword runs 0.3 back
        // from its guard, and its grip 0.11 forward.
        const vec3 guard(x + 0.06f, 1.11f, 0.16f), way = glm::normalize(vec3(0.55f, 0.3f, 0.6f));
        gear = gear +
               figure.cord({tip + vec3(0.008f, 0.015f, 0.04f), tip - vec3(0, 0, 0.004f)}, {0.02f}, livery.metal) +
               figure.cord({mouth + vec3(0, 0, 0.004f), glm::mix(mouth, tip, 0.05f)}, {0.023f}, livery.metal) +
               figure.cord({guard - way * 0.3f, guard}, {0.015f}, rgb(0x221d1e, lacquered)) +
               figure.cord({guard, guard + way * 0.008f}, {0.03f}, livery.metal, 6) +
               figure.cord({guard, guard + way * 0.11f}, {0.014f}, livery.cord);
    }
    figure.add(gear, follows::only(Root));
}

void addDaggerSheath(Figure& figure) {
    figure.add(figure.cord({{0.16f, 1.12f, -0.12f}, {-0.2f, 1.0f, -0.14f}}, {0.02f, 0.016f}, dye::iron),
               follows::only(Root));
}

void addQuiver(Figure& figure) {
    const Livery& livery = figure.livery;
    // The quiver stands on the origin with its rim at 0.36, so the turn at the end pivots about
    // its foot. A hoop without a colour takes the one above it, which is why leather returns
    // explicitly after the cord band.
    Mesh quiver = figure.shape({.hoops = {{0.36f, 0.066f, 0.05f, livery.metal},
                                          {0.33f, 0.064f, 0.048f, dye::leather},
                                          Hoop{0.2f, 0.058f, 0.044f, livery.cord}.fine(),
                                          Hoop{0.17f, 0.057f, 0.043f, dye::leather}.fine(),
                                          {0, 0.048f, 0.038f}},
                                .sides = figure.byDetail(8, 4)});
    const int arrows = figure.byDetail(5, 3);
    for (int arrow = 0; arrow < arrows; ++arrow) {
        // Spreads the arrows evenly from -1 to 1: five give -1, -0.5, 0, 0.5, 1 and three give -1,
        // 0, 1. There must be at least two, or the divisor is zero.
        const float spread = 2.f * arrow / (arrows - 1) - 1;
        // The feet sit just below the rim and close together, while the nocks fan out over three
        // times as wide. Outer arrows end 0.03 lower, and odd ones lean back so that neighbours do
        // not share a plane.
        const vec3 foot(spread * 0.035f, 0.34f, 0),
            nock(spread * 0.12f, 0.74f - 0.03f * std::abs(spread), arrow % 2 * -0.03f);
        // The feathers are a triangle swept along the last 42 percent of the same line as the
        // shaft, so they stay in line with it however it leans.
        quiver = quiver + figure.cord({foot, nock}, {0.006f}, dye::rope, 3) +
                 painted(sweep({{-1, 0}, {1, 0}, {0, 0.4f}},
                               {glm::mix(foot, nock, 0.58f), glm::mix(foot, nock, 0.72f), nock},
                               {0.004f, 0.024f, 0.022f}, {0, 0, -1}),
                         arrow % 2 ? livery.accent : dye::linen);
    }
    // Turn first, then move: the other way round the angles would also swing the quiver about the
    // body's origin.
    figure.add(moved(rotated(quiver, {-8, 0, -24}), {-0.05f, 1.04f, -0.175f}), follows::only(Chest));
}

void addBeads(Figure& figure) {
    // Both counts are odd, so that `beads / 2` is the true middle: 7 of 15, or 3 of 7. The large
    // gold bead then hangs at the lowest point of the string. The smaller count comes with larger
    // beads, which keeps the string from looking sparse.
    const int beads = figure.byDetail(15, 7);
    const auto string = spline({{0.15f, 1.5f, 0.1f},
                                {0.135f, 1.39f, 0.185f},
                                {0.08f, 1.26f, 0.178f},
                                {0, 1.21f, 0.172f},
                                {-0.08f, 1.26f, 0.178f},
                                {-0.135f, 1.39f, 0.185f},
                                {-0.15f, 1.5f, 0.1f}},
                               beads);
    for (int bead = 0; bead < beads; ++bead) {
        const bool isMaster = bead == beads / 2;
        figure.add(figure.ball(string[bead], vec3(isMaster ? 0.034f : figure.byDetail(0.026f, 0.036f)),
                               isMaster ? dye::gold : rgb(0x4e2a1c, lacquered)),
                   follows::trunk);
    }
}

void addRopeBelt(Figure& figure, Color color, float margin) {
    // The margin is added after the girth is applied, so clothing under the belt takes the same
    // room on every build.
    const vec2 radii = vec2(0.165f, 0.125f) * figure.girth + margin;
    // On the board one bulging band stands in for the strands.
    if (!figure.isClose()) {
        figure.add(figure.shape({.hoops = {{1.11f, radii.x, radii.y, color},
                                           {1.06f, radii.x + 0.035f, radii.y + 0.035f},
                                           {1.02f, radii.x, radii.y}},
                                 .sides = 8}),
                   follows::trunk);
        return;
    }
    constexpr int twists = 16;
    // Two points for each strand, 32 in all, so that a strand can start at its own place and end
    // two places on.
    const Ring around = ellipse({0, 1.065f, 0}, radii, twists * 2);
    for (int twist = 0; twist < twists; ++twist) {
        // Takes a point `step` places past the start of the strand, pushed in or out from the axis
        // and raised. The remainder closes the belt: strand 15 uses points 30, 0 and 2.
        const auto at = [&](int step, float rise, float out) {
            return around[(twist * 2 + step) % around.size()] * vec3(out, 1, out) + vec3(0, rise, 0);
        };
        // Each strand starts high and sunk in, swells outwards in the middle and ends low and sunk
        // in, so its ends hide under its neighbours. The number of strands is even, so light and
        // dark still alternate where the belt closes.
        figure.add(painted(smoothShaded(tube({at(0, 0.022f, 0.96f), at(2, 0, 1.06f), at(4, -0.022f, 0.96f)},
                                             {0.018f, 0.028f, 0.018f}, 5)),
                           shade(color, twist % 2 ? 0.86f : 1)),
                   follows::trunk);
    }
}

void addRationRoll(Figure& figure) {
    if (!figure.isClose()) return;
    const std::vector<vec3> loop{{-0.17f, 1.1f, 0.06f},   {-0.04f, 1.15f, 0.15f},   {0.1f, 1.3f, 0.165f},
                                 {0.135f, 1.46f, 0.11f},  {0.135f, 1.52f, 0},       {0.125f, 1.45f, -0.115f},
                                 {0.08f, 1.29f, -0.145f}, {-0.05f, 1.15f, -0.135f}, {-0.17f, 1.1f, -0.05f}};
    // One more than a multiple of three, so that the first and last points both fall on a knot.
    constexpr int points = 25;
    std::vector<float> bundles;
    bundles.reserve(points);
    // Every third point is pinched to 0.011, which ties the roll into eight bundles. The tube
    // takes one radius for each point, so both lists must have the same length.
    for (int point = 0; point < points; ++point) bundles.push_back(point % 3 ? 0.025f : 0.011f);
    figure.add(painted(smoothShaded(tube(spline(loop, points), bundles, 5)), shade(dye::rope, 1.08f)), follows::trunk);
}

void addScarf(Figure& figure, Color cloth) {
    // The bend lowers the cloth towards -x and lets it hang forward in front. Slack grows as y
    // falls from 1.62 to 1.46. On the lowest hoop, a point in front at z 0.124 drops about 0.077
    // and moves forward about 0.019, while the back gets only the sideways tilt.
    const auto sagging = [](vec3 point) {
        const float slack = glm::smoothstep(1.62f, 1.46f, point.y), ahead = std::max(point.z, 0.f);
        return point + vec3(0, 0.16f * point.x - 5 * ahead * ahead, 0.15f * ahead) * slack;
    };
    figure.add(figure.shape({.hoops = {{1.575f, 0.075f, 0.08f, cloth},
                                       Hoop{1.55f, 0.102f, 0.108f}.ahead(0.005f),
                                       Hoop{1.525f, 0.098f, 0.104f}.toned(0.72f).fine(),
                                       Hoop{1.5f, 0.128f, 0.125f}.ahead(0.008f).fine(),
                                       Hoop{1.465f, 0.11f, 0.112f}.ahead(0.012f).folded(0.004f)},
                             .sides = figure.byDetail(14, 6),
                             .bend = sagging}),
               follows::neck);
    // The loose ends start inside the wrap, which hides their roots. They move with the chest
    // alone, whereas the wrap follows the neck. The second end is shorter and darker, so the two
    // stay distinct where they overlap.
    figure.add(
        figure.ribbon({{0.02f, 1.53f, -0.08f},
                       {0.1f, 1.47f, -0.24f},
                       {0.2f, 1.36f, -0.36f},
                       {0.23f, 1.18f, -0.47f},
                       {0.36f, 0.98f, -0.52f}},
                      {0.035f, 0.06f, 0.07f, 0.06f, 0.006f}, {0, 1, -0.4f}, cloth) +
            figure.ribbon(
                {{-0.02f, 1.52f, -0.08f}, {-0.07f, 1.41f, -0.22f}, {-0.09f, 1.22f, -0.28f}, {-0.19f, 1.02f, -0.38f}},
                {0.035f, 0.058f, 0.06f, 0.006f}, {0, 1, -0.4f}, shade(cloth, 0.85f)),
        follows::only(Chest));
}

void addChaps(Figure& figure) {
    const Color hide = glm::mix(rgb(0xb47a44), figure.livery.cloth, 0.45f);
    // One leg's worth, placed on the legs by the last line. The arc from -40 to 150 degrees covers
    // the front and the +x side, and leaves the rest of the leg bare.
    Mesh chap = figure.shape({.hoops = {Hoop{1.03f, 0.085f, 0.125f, hide}.aside(-0.012f),
                                        {0.83f, 0.118f, 0.134f},
                                        Hoop{0.6f, 0.124f, 0.134f}.fine(),
                                        {0.5f, 0.122f, 0.132f},
                                        Hoop{0.42f, 0.115f, 0.125f}.fine(),
                                        {0.24f, 0.1f, 0.11f, dye::linen},
                                        {0.19f, 0.1f, 0.11f}},
                              .sides = figure.byDetail(8, 3),
                              .thickness = 0.012f,
                              .arc = {-40, 150}});
    if (figure.isClose()) {
        Mesh spots;
        // Seeded from the character's index, so the scatter belongs to the character and does not
        // depend on what else has been rolled.
        Dice dice(figure.character.index);
        for (int spot = 0; spot < 18; ++spot)
            append(spots, printed(filtered(chap,
                                           [](vec3 centre, vec3 normal) {
                                               // The plate is closed and has an inside too. A face
                                               // is kept when it looks away from the leg's axis: at
                                               // z 0.13 a normal of +z gives 0.13 and passes, -z
                                               // gives -0.13 and fails, and a level rim gives 0.
                                               // Spots climb from 0.3 to about 0.91, at angles
                                               // between -27 and 123 degrees, which stays within
                                               // the arc.
                                               return glm::dot(vec2(centre.x, centre.z), vec2(normal.x, normal.z)) > 0;
                                           }),
                                  oval({0, 0.3f + 0.036f * spot}, {0.011f, 0.015f}, dye::linen, 5),
                                  -15 + spot % 4 * 42 + dice.between(-12, 12), 0, 0.004f));
        // Added after the loop, so that each spot is printed on bare hide and not on earlier
        // spots.
        append(chap, spots);
    }
    figure.addToLegs(chap);
}

void addBackFlag(Figure& figure) {
    const Livery& livery = figure.livery;
    constexpr float top = 1.5f, bottom = 0.78f, width = 0.42f;
    // The cloth runs from the pole at x 0 out to `width`, so the pole is the axis for the turn at
    // the end.
    const Mesh cloth = painted(box({width, top - bottom, 0.008f}, {width / 2, (top + bottom) / 2, 0}), livery.cloth);
    // Lays out the crest and bars to one side of the pole. The print on the back is turned by 180
    // degrees, which reverses x, so it needs `way` -1 to land on the cloth rather than beyond the
    // pole.
    const auto design = [&](float way) {
        const auto bar = [&](float y) { return stroke({{0, y, 0.02f}, {way * width, y, 0.02f}}, livery.emblem); };
        return figure.crest({way * width / 2, top - 0.25f}, 0.165f, livery.emblem) + bar(bottom + 0.08f) +
               bar(bottom + 0.16f);
    };
    const Mesh flag = cloth + printed(cloth, design(1)) + printed(cloth, design(-1), 180) +
                      painted(tube({{0, 0, 0}, {0, top + 0.05f, 0}}, {0.012f}, 4) +
                                  tube({{0, top, 0}, {width + 0.02f, top, 0}}, {0.01f}, 4),
                              dye::leather);
    figure.add(moved(rotated(flag, {-11, 0, 4}), {-0.04f, 1.12f, -0.16f}), follows::only(Chest));
}

} // namespace art::figures
