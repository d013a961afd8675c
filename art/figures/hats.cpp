/*
 * Builds each hat or hood as a stack of hoops fitted around the skull, bends it where a round
 * shape will not do, and attaches it to the head. Brimmed hats are modelled level and then tipped
 * back as a whole, so their bends work in untipped coordinates. The hood is cut from the skull's
 * own form and therefore follows the wearer's jaw, while the others use fixed sizes. Cloth that
 * reaches the shoulders is attached to the neck or trunk instead.
 */
#include "figures/hats.h"

#include "figures/head.h"

namespace art::figures {
namespace {

Hoop round(float y, float radius) {
    return {y, radius, radius};
}

// Tipped back about the brow, so that the face shows from above.
Mesh tipped(const Mesh& hat, float degrees) {
    // The hat is moved so that the brow is at the origin, turned, and moved back. Turned about the
    // ground instead, a tilt of 9 degrees would carry it about 0.27 backwards.
    constexpr vec3 pivot{0, 1.74f, 0};
    return moved(rotated(moved(hat, -pivot), {-degrees, 0, 0}), pivot);
}

// Darkens every other column, so the weave follows the side count of the hat.
Color plaited(int side, Color straw) {
    return shade(straw, side % 2 ? 0.88f : 1);
}

// The skull between two levels, in cloth.
Form wrapping(const Figure& figure, float top, float bottom, float margin, Color cloth) {
    // Starts from the wearer's skull, so the cloth keeps its jaw, side count and squareness.
    Form form = skullForm(figure);
    // Erasing keeps the remaining hoops in order from the top down. At least one must remain for a
    // caller that uses the first.
    std::erase_if(form.hoops, [&](const Hoop& hoop) { return hoop.y > top || hoop.y < bottom; });
    // Every hoop is dyed, because the one that named the colour for those below may just have been
    // erased.
    for (Hoop& hoop : form.hoops) hoop = hoop.grown(margin).dyed(cloth);
    // The skull's lining is skin. Without it the open end falls back to the darkened default.
    form.lining.reset();
    return form;
}

} // namespace

void addConicalHat(Figure& figure) {
    const Livery& livery = figure.livery;
    // The last hoops climb back inside the brim to form its underside, and are left out on the
    // board. The peak is close up only too, so on the board the second hoop shrinks to radius 0
    // and the cone still ends in a point.
    const Mesh hat = figure.shape(
        {.hoops = {round(1.878f, 0).dyed(livery.metal).fine(),
                   round(1.868f, figure.byDetail(0.022f, 0.f)).dyed(livery.lacquer),
                   round(1.742f, 0.215f).dyed(livery.metal), round(1.726f, 0.242f).dyed(shade(livery.lacquer, 0.5f)),
                   round(1.72f, 0.238f).fine(), round(1.76f, 0.08f).fine()},
         .sides = figure.byDetail(20, 10),
         .pattern = plaited});
    Motif design = figure.crest({0, -0.135f}, 0.055f, livery.emblem);
    // The ring joins only the front design: the crest at the back is built afresh below and stays
    // plain.
    if (figure.isClose() && figure.variant(3) == 1) design = design + ring(0.06f, 0.048f, livery.emblem, 10);
    // The cone faces more upwards than outwards, so both crests are laid on from above, one turned
    // to the front and one to the back.
    figure.addToHead(tipped(hat + printed(hat, design, 0, 90) +
                                printed(hat, figure.crest({0, -0.135f}, 0.055f, livery.emblem), 180, 90),
                            9));
    // A neck cloth over the arc from 100 to 260 degrees, centred on the back. It hangs from the
    // head and is not tipped with the hat.
    figure.addToHead(figure.shape({.hoops = {Hoop{1.73f, 0.098f, 0.112f, glm::mix(livery.cloth, livery.accent, 0.7f)},
                                             Hoop{1.58f, 0.125f, 0.13f}.ahead(-0.015f).folded(0.012f)},
                                   .sides = figure.byDetail(10, 3),
                                   .thickness = 0.008f,
                                   .arc = {100, 260}}));
}

void addStrawHat(Figure& figure) {
    const Color straw = figure.livery.straw, binding = shade(straw, 0.62f);
    // Lifts the rim in front of the eyes. `ahead` is 1 within about 18 degrees of straight ahead
    // and 0 beyond about 57. The floor of 0.01 avoids dividing by zero on the axis. At the front,
    // the hoop at 1.648 rises by about 0.049, while everything above 1.76 stays put.
    const auto window = [](vec3 point) {
        const float ahead =
            glm::smoothstep(0.55f, 0.95f, point.z / std::max(glm::length(vec2(point.x, point.z)), 0.01f));
        return point + vec3(0, 0.05f * ahead * glm::smoothstep(1.76f, 1.64f, point.y), 0);
    };
    // The last hoop goes back up to 1.8 inside the rim, which makes the dome hollow underneath.
    figure.addToHead(tipped(
        figure.shape({.hoops = {round(1.955f, 0.012f).dyed(binding), round(1.93f, 0.05f).dyed(straw),
                                round(1.895f, 0.115f).dyed(shade(straw, 0.92f)).fine(),
                                round(1.848f, 0.168f).dyed(figure.livery.accent), round(1.815f, 0.193f).dyed(straw),
                                round(1.74f, 0.232f).dyed(shade(straw, 0.93f)).fine(),
                                round(1.665f, 0.258f).dyed(binding).fine(),
                                round(1.648f, 0.263f).dyed(shade(straw, 0.45f)), round(1.8f, 0.1f)},
                      .sides = figure.byDetail(28, 10),
                      .bend = window,
                      .pattern = plaited}),
        8));
}

void addRidingHat(Figure& figure) {
    const Livery& livery = figure.livery;
    // The rise grows with the square of x and starts beyond 0.06, so the narrow crown keeps its
    // shape. At the side of the brim, x 0.205, it is about 0.097. The front and back dip instead,
    // by about 0.02 at z 0.28.
    const auto curled = [](vec3 point) {
        return point + vec3(0,
                            2.3f * point.x * point.x * glm::smoothstep(0.06f, 0.16f, std::abs(point.x)) -
                                0.25f * point.z * point.z,
                            0);
    };
    figure.addToHead(
        tipped(figure.shape(
                   {.hoops = {round(1.96f, 0.026f).dyed(livery.lacquer), round(1.87f, 0.036f).dyed(livery.metal).fine(),
                              round(1.845f, 0.042f).dyed(livery.straw), round(1.81f, 0.09f).fine(),
                              Hoop{1.765f, 0.12f, 0.14f}, Hoop{1.748f, 0.19f, 0.255f, livery.cord},
                              Hoop{1.745f, 0.205f, 0.28f, livery.deepCloth}, Hoop{1.735f, 0.1f, 0.11f}},
                    .sides = figure.byDetail(20, 8),
                    .bend = curled,
                    .pattern = plaited}),
               10));
}

void addCourtCap(Figure& figure) {
    // The centres move back as the hoops climb, from 0 at the brow to -0.085 at the top, so the
    // cap leans without being turned.
    const Mesh cap = figure.shape(
        {.hoops = {Hoop{2.11f, 0.02f, 0.05f, dye::gold}.ahead(-0.085f),
                   Hoop{2.085f, 0.048f, 0.088f, dye::gauze}.ahead(-0.072f),
                   Hoop{2.f, 0.066f, 0.1f}.ahead(-0.042f).folded(0.005f).fine(),
                   Hoop{1.9f, 0.08f, 0.104f}.ahead(-0.016f).folded(0.004f), Hoop{1.8f, 0.091f, 0.106f, dye::gold},
                   Hoop{1.785f, 0.094f, 0.109f, figure.livery.cloth}.fine(),
                   Hoop{1.757f, 0.099f, 0.114f, dye::gold}.fine(), Hoop{1.742f, 0.099f, 0.114f}},
         .sides = figure.byDetail(16, 6)});
    // The disc is made around the y axis, so it lies flat. The turn of 84 degrees stands it up to
    // face ahead, looking slightly upwards.
    const Mesh sun =
        moved(rotated(painted(lathe({{0.045f, 0}, {0.04f, 0.01f}, {0, 0.018f}}, figure.byDetail(12, 5)), dye::gold),
                      {84, 0, 0}),
              {0, 1.855f, 0.095f});
    figure.addToHead(cap + sun +
                     paired(figure.ribbon(
                         {{0.02f, 1.77f, -0.1f}, {0.09f, 1.9f, -0.17f}, {0.17f, 1.89f, -0.25f}, {0.21f, 1.72f, -0.28f}},
                         {0.018f, 0.038f}, {0, 0.5f, -1}, dye::gold)));
}

void addCowl(Figure& figure) {
    const Color white = dye::linen, crease = shade(white, 0.8f);
    const int sides = figure.byDetail(16, 6);
    // Tilts the lower part of the crown about the line z 0.1: the brow hardly moves, while the
    // back at z -0.128 sinks by about 0.046.
    const auto lowBehind = [](vec3 point) {
        return point + vec3(0, 0.2f * (point.z - 0.1f) * glm::smoothstep(1.83f, 1.75f, point.y), 0);
    };
    // The band is both paint and relief. The crease colour runs from 1.762 until white returns at
    // 1.742, and the radius steps out beneath it.
    const Mesh crown = figure.shape({.hoops = {{1.832f, 0.035f, 0.04f, white},
                                               Hoop{1.815f, 0.078f, 0.09f}.folded(0.003f).fine(),
                                               Hoop{1.785f, 0.102f, 0.117f}.folded(0.004f),
                                               Hoop{1.762f, 0.107f, 0.121f, crease},
                                               Hoop{1.756f, 0.114f, 0.128f}.fine(),
                                               Hoop{1.742f, 0.114f, 0.128f, white},
                                               {1.712f, 0.106f, 0.118f}},
                                     .sides = sides,
                                     .bend = lowBehind});
    figure.addToHead(crown);

    // The sides fall from under the band, and are drawn together below the chin.
    const auto gathered = [](vec3 point) {
        // Narrows the front below the chin and leaves the back alone. Under y 1.52 an edge at x
        // 0.09 and z 0.1 is drawn in to x 0.045.
        return point *
               vec3(1 - 0.5f * glm::smoothstep(1.63f, 1.52f, point.y) * glm::smoothstep(0.f, 0.09f, point.z), 1, 1);
    };
    // The arc leaves 96 degrees open for the face, and the thickness gives the opening a visible
    // edge.
    figure.addToHead(figure.shape({.hoops = {{1.73f, 0.104f, 0.116f, white},
                                             Hoop{1.66f, 0.122f, 0.128f}.folded(0.004f).fine(),
                                             Hoop{1.59f, 0.128f, 0.135f}.folded(0.009f),
                                             Hoop{1.52f, 0.125f, 0.145f}.folded(0.01f).toned(0.85f)},
                                   .sides = sides,
                                   .thickness = 0.03f,
                                   .arc = {48, 312},
                                   .lining = crease,
                                   .bend = gathered}),
                     follows::neck);

    // Drops the cape with the square of z, more steeply behind. The lowest hoop falls about 0.14
    // at the back and 0.07 at the front. Both curves are zero at z 0, so there is no step where
    // they meet.
    const auto draped = [](vec3 point) {
        return point -
               vec3(0, glm::smoothstep(1.6f, 1.46f, point.y) * (point.z < 0 ? 4.5f : 2.4f) * point.z * point.z, 0);
    };
    figure.add(
        figure.shape(
            {.hoops = {Hoop{1.552f, 0.085f, 0.095f, white}.ahead(0.005f), Hoop{1.54f, 0.135f, 0.13f, crease}.fine(),
                       Hoop{1.53f, 0.14f, 0.128f, white}.fine(), Hoop{1.522f, 0.19f, 0.152f, crease}.fine(),
                       Hoop{1.513f, 0.195f, 0.15f, white}.fine(), Hoop{1.475f, 0.255f, 0.178f}.folded(0.006f)},
             .sides = figure.byDetail(20, 8),
             .square = 0.1f,
             .bend = draped}),
        follows::trunk);
}

void addHood(Figure& figure, Color cloth) {
    // The eye slit is the gap between the two cuts: the crown keeps the skull hoops from 1.725 up
    // and the mask those from 1.648 down, so the hoop at 1.695 belongs to neither.
    Form crown = wrapping(figure, 2, 1.72f, 0.011f, cloth),
         mask = wrapping(figure, 1.65f, 0, 0.009f, shade(cloth, 0.85f));
    // Raises the top from 1.795 to 1.813. This also makes room for the extra hoop at 1.798 below,
    // since hoops must run from the top down.
    crown.hoops.front().y += 0.018f;
    crown.hoops.push_back({1.708f, 0.095f, 0.108f});
    mask.bend = [](vec3 point) { // over the nose
        // The ridge is highest at x 0, fades out by 0.04 to either side and below 1.57, and is cut
        // off behind the face.
        const float ridge = glm::smoothstep(0.04f, 0.f, std::abs(point.x)) * glm::smoothstep(1.57f, 1.64f, point.y) *
                            float(point.z > 0);
        return point + vec3(0, 0.008f, 0.016f) * ridge;
    };
    if (figure.isClose()) crown.hoops.insert(crown.hoops.begin() + 1, Hoop{1.798f, 0.058f, 0.068f});
    // The third piece bridges crown and mask around the sides and back. Its arc leaves 112 degrees
    // open in front, so the gap shows only there.
    figure.addToHead(
        figure.shape(crown) + figure.shape(mask) +
        figure.shape({.hoops = {{1.72f, 0.095f, 0.108f, cloth}, {1.63f, 0.092f, 0.104f}, {1.55f, 0.065f, 0.07f}},
                      .sides = figure.byDetail(10, 4),
                      .square = 0.12f,
                      .thickness = 0.02f,
                      .arc = {56, 304}}));
}

void addHeadband(Figure& figure, Color cloth, float margin) {
    const Mesh band = figure.shape(
        {.hoops = {Hoop{1.752f, 0.082f, 0.096f, cloth}.grown(margin), Hoop{1.718f, 0.085f, 0.099f}.grown(margin)},
         .sides = figure.byDetail(16, 6),
         .square = 0.12f});
    // Both ends start at the same knot behind the head. Different reaches and drops keep them from
    // mirroring each other: one ends at y 1.6, the other at 1.54.
    const auto end = [&](float x, float drop) {
        return figure.ribbon({{0, 1.735f, -0.105f}, {x * 0.6f, 1.72f - drop * 0.3f, -0.17f}, {x, 1.7f - drop, -0.24f}},
                             {0.01f, 0.017f, 0.008f}, {0, 1, -0.5f}, cloth);
    };
    figure.addToHead(band +
                     printed(band, stroke({{-0.042f, 1.735f, 0.012f}, {0.042f, 1.735f, 0.012f}}, figure.livery.metal)) +
                     end(0.15f, 0.1f) + end(-0.13f, 0.16f));
}

void addTiara(Figure& figure) {
    // A sun between two wings of openwork.
    const Mesh sun = painted(
        extrude(oval({0, 0.075f}, vec2(0.04f), dye::gold, figure.byDetail(12, 6))[0].outline, 0.012f), dye::gold);
    // One wing, drawn from the middle outwards towards +x. It is turned to sweep back around the
    // head before it is mirrored, so both sides curve alike.
    const Mesh wing = painted(extrude({{0, 0},
                                       {0.07f, 0},
                                       {0.125f, 0.035f},
                                       {0.175f, 0.135f},
                                       {0.115f, 0.075f},
                                       {0.105f, 0.17f},
                                       {0.068f, 0.055f},
                                       {0, 0.03f}},
                                      0.008f),
                              dye::gold);
    Mesh tiara = sun + paired(rotated(wing, {0, 22, 0}));
    if (figure.isClose())
        append(tiara, figure.ball({0, 0.075f, 0.004f}, {0.022f, 0.022f, 0.01f}, figure.livery.accent));
    // The tiara is built with its base at the origin, so scaling and tilting leave the base in
    // place, and the move then sets it on the brow.
    figure.addToHead(moved(rotated(scaled(tiara, vec3(1.3f)), {-10, 0, 0}), {0, 1.738f, 0.12f}));
}

} // namespace art::figures
