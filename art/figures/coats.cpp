/*
 * Shapes the garments worn over the rest: most are open shells whose arc leaves out part of the
 * circle, with angle 0 in front and 180 behind. Bend functions reshape a shell point by point, and
 * pattern functions colour it face by face. Crests are printed on one half of the garment, cut out
 * by halfOf. What hangs from the shoulders or waist past the hips follows the thighs through the
 * coat or skirt binding, while short pieces follow the trunk alone.
 */
#include "figures/clothes.h"

#include "kit/noise.h"

namespace art::figures {
namespace {

// Gold along both edges of an open front.
std::function<Color(int, Color)> lapels(const Figure& figure, int sides) {
    // An empty function stands for no pattern.
    if (!figure.isClose()) return {};
    // The number of sides must be the one the garment is shaped with, or the second edge is
    // missed. With 20 sides, faces 0 and 19 are gold.
    return [sides](int side, Color color) { return side == 0 || side == sides - 1 ? dye::brocade : color; };
}

// The front (1) or the back (-1) of an open garment, so that a print does not land on the other half's lining.
Mesh halfOf(const Mesh& garment, float way) {
    // Judged by the centre of each face. Those within 0.03 of the plane between front and back
    // belong to neither half, so a print cannot reach them.
    return filtered(garment, [way](vec3 centre, vec3) { return centre.z * way > 0.03f; });
}

} // namespace

void addWarCoat(Figure& figure) {
    const Livery& livery = figure.livery;
    const int sides = figure.byDetail(20, 8);
    // The arc leaves 84 degrees open in front. From the waist down the hoops move further back as
    // they widen, which makes the skirts of the coat spread behind the legs.
    const Mesh coat = figure.shape({.hoops = {Hoop{1.6f, 0.135f, 0.135f, dye::brocade}.ahead(-0.02f),
                                              Hoop{1.53f, 0.115f, 0.11f}.ahead(-0.01f),
                                              {1.485f, 0.235f, 0.16f},
                                              {1.43f, 0.238f, 0.178f, livery.cloth},
                                              Hoop{1.33f, 0.228f, 0.186f}.fine(),
                                              {1.12f, 0.222f, 0.188f},
                                              Hoop{0.94f, 0.27f, 0.245f}.ahead(-0.035f).folded(0.008f).fine(),
                                              Hoop{0.76f, 0.315f, 0.29f}.ahead(-0.07f).folded(0.016f),
                                              Hoop{0.53f, 0.365f, 0.335f, dye::brocade}.ahead(-0.115f).folded(0.024f),
                                              Hoop{0.46f, 0.378f, 0.345f}.ahead(-0.13f).folded(0.026f)},
                                    .sides = sides,
                                    .square = 0.2f,
                                    .thickness = 0.012f,
                                    .arc = {42, 318},
                                    .lining = livery.deepCloth,
                                    .pattern = lapels(figure, sides)});
    Motif design = figure.crest({0, 1.2f}, 0.14f, livery.emblem);
    // Peaks are as wide as the step between them, so their bases touch in an unbroken row. Close
    // up that makes five, at -0.28, -0.14, 0, 0.14 and 0.28; from afar three, at -0.2, 0 and 0.2.
    // They stand at height 0.53, where the brocade hem begins, and seem to grow out of it.
    const float peakWidth = figure.byDetail(0.14f, 0.2f);
    for (float x = -figure.byDetail(0.28f, 0.2f); x < 0.3f; x += peakWidth)
        design.push_back({{{x - peakWidth / 2, 0.53f}, {x + peakWidth / 2, 0.53f}, {x, 0.72f}}, dye::brocade});
    // The coat is added first, and the design is printed on the mesh that add hands back.
    figure.addPrint(printed(halfOf(figure.add(coat, follows::coat), -1), design, 180, 0, 0.004f));
}

void addTrain(Figure& figure) {
    const Livery& livery = figure.livery;
    const int sides = figure.byDetail(18, 6);
    // Covers the back and a little of the sides. The shift backwards grows with each hoop below
    // the waist, so the hem reaches 0.365 + 0.145 = 0.51 behind the figure.
    figure.add(figure.shape({.hoops = {{1.06f, 0.16f, 0.125f, livery.cloth},
                                       Hoop{0.9f, 0.255f, 0.205f}.ahead(-0.015f).folded(0.008f),
                                       Hoop{0.66f, 0.33f, 0.28f}.ahead(-0.06f).folded(0.016f).fine(),
                                       Hoop{0.42f, 0.385f, 0.345f, livery.blossom}.ahead(-0.12f).folded(0.024f),
                                       Hoop{0.33f, 0.405f, 0.365f}.ahead(-0.145f).folded(0.028f)},
                             .sides = sides,
                             .square = 0.15f,
                             .thickness = 0.01f,
                             .arc = {82, 278},
                             .lining = livery.deepCloth}),
               follows::coat);
}

void addTravelCape(Figure& figure) {
    const Livery& livery = figure.livery;
    // Points above 1.3 stay as they are, so of the hoops below only the last, at 1.26, is moved.
    // The noise roughens it by position, and from z -0.2 backwards it hangs the full 0.2 lower.
    const auto ragged = [](vec3 point) {
        const float longBehind = 0.2f * glm::smoothstep(-0.02f, -0.2f, point.z);
        return point.y > 1.3f ? point : point + vec3(0, 0.05f * speckle(point * 9.f) - longBehind, 0);
    };
    // Odd faces are striped. Both detail levels have an odd number of sides, so the two edges of
    // the cape match.
    const auto stripes = [&](int side, Color color) {
        return side % 2 ? glm::mix(color, livery.emblem, 0.22f) : color;
    };
    const Mesh cape = figure.shape({.hoops = {{1.545f, 0.085f, 0.08f, glm::mix(livery.deepCloth, livery.cloth, 0.45f)},
                                              Hoop{1.515f, 0.19f, 0.118f}.fine(),
                                              {1.47f, 0.27f, 0.148f},
                                              Hoop{1.38f, 0.3f, 0.175f}.folded(0.005f).fine(),
                                              Hoop{1.26f, 0.3f, 0.21f}.ahead(-0.02f).folded(0.012f)},
                                    .sides = figure.byDetail(21, 7),
                                    .square = 0.2f,
                                    .thickness = 0.01f,
                                    .arc = {100, 260},
                                    .bend = ragged,
                                    .pattern = stripes});
    // Cape and crest go in as one mesh with one binding, so the print cannot drift from the cloth.
    // The trunk moves them; the arms do not.
    figure.add(cape + printed(halfOf(cape, -1), figure.crest({0, 1.31f}, 0.085f, livery.emblem), 180, 0, 0.004f),
               follows::trunk);
}

void addStole(Figure& figure) {
    const Color cloth = figure.livery.stole;
    const int sides = figure.byDetail(16, 8);
    // Every second face is darker, which gives the patchwork. From afar the cloth is plain.
    const auto patches = [&](int side, Color color) {
        return figure.isClose() && side % 2 ? shade(color, 0.84f) : color;
    };
    const Color border = shade(cloth, 0.55f);

    // Tilts the upper rim and leaves the lower one nearly level, as the effect fades out towards
    // height 1. From 1.3 up, a point at x 0.2 on the right sinks by 0.17 and one at -0.2 on the
    // left rises by as much.
    const auto slung = [](vec3 point) {
        return point - vec3(0, point.x * 0.85f * glm::smoothstep(1.f, 1.3f, point.y), 0);
    };
    figure.add(figure.shape({.hoops = {Hoop{1.33f, 0.2f, 0.15f, border}.ahead(0.008f).fine(),
                                       Hoop{1.31f, 0.202f, 0.152f, cloth}.ahead(0.008f),
                                       Hoop{1.2f, 0.19f, 0.146f}.ahead(0.006f).fine(),
                                       {1.08f, 0.172f, 0.128f}},
                             .sides = sides,
                             .square = 0.25f,
                             .bend = slung,
                             .pattern = patches}),
               follows::trunk);
    // The apron is a shape of its own because it has to move with the legs, whereas the band
    // across the chest stays with the trunk.
    figure.add(figure.shape({.hoops = {{1.06f, 0.182f, 0.138f, cloth},
                                       {0.9f, 0.222f, 0.172f},
                                       Hoop{0.8f, 0.238f, 0.19f, border}.fine(),
                                       Hoop{0.78f, 0.241f, 0.194f, cloth}.fine(),
                                       {0.66f, 0.262f, 0.218f, border},
                                       {0.62f, 0.27f, 0.227f}},
                             .sides = sides,
                             .square = 0.12f,
                             .pattern = patches}),
               follows::skirt);
}

void addWingedVest(Figure& figure, Color cloth) {
    // Starts 0.1 from the middle, so the neck keeps its shape. At the wing tips, x 0.43, the cloth
    // is raised by almost 0.05 and loses about a quarter of its depth, which thins the wings.
    const auto tipsUp = [](vec3 point) {
        const float outwards = glm::smoothstep(0.1f, 0.45f, std::abs(point.x));
        return vec3(point.x, point.y + 0.05f * outwards, point.z * (1 - 0.25f * outwards));
    };
    const int sides = figure.byDetail(24, 10);

    // The second to fourth hoops jump out to more than twice the chest's width and form the wings;
    // the rest follow the body. The arc leaves a narrow opening of 26 degrees in front.
    const Mesh vest = figure.shape({.hoops = {{1.545f, 0.088f, 0.085f, cloth},
                                              Hoop{1.512f, 0.385f, 0.15f, dye::brocade},
                                              Hoop{1.495f, 0.43f, 0.168f},
                                              Hoop{1.475f, 0.42f, 0.168f, cloth}.fine(),
                                              Hoop{1.41f, 0.25f, 0.162f, cloth}.folded(0.004f),
                                              Hoop{1.27f, 0.2f, 0.152f}.folded(0.006f).fine(),
                                              Hoop{1.1f, 0.17f, 0.13f}.folded(0.006f)},
                                    .sides = sides,
                                    .square = 0.3f,
                                    .thickness = 0.012f,
                                    .arc = {13, 347},
                                    .bend = tipsUp,
                                    .pattern = lapels(figure, sides)});

    const Color emblem = figure.livery.emblem;
    figure.add(vest + printed(halfOf(vest, -1), figure.crest({0, 1.34f}, 0.095f, emblem), 180), follows::trunk);
    // The two small crests on the chest are added as a separate mesh, so they need the same
    // binding as the vest to stay on it.
    if (figure.isClose())
        figure.add(printed(halfOf(vest, 1), paired(figure.crest({0.15f, 1.39f}, 0.036f, emblem))), follows::trunk);
}

} // namespace art::figures
