/*
 * Builds hairstyles on top of a fitted cap of hair that the court style and the ponytail both
 * start from. Buns, tails, pins and locks are then added as separate meshes that overlap the cap,
 * so no joins have to match. What sits on the skull uses the plain head attachment, while long
 * hair down the back follows the neck. Finer locks and ornaments are left out away from close up.
 */
#include "figures/head.h"

#include <glm/gtx/rotate_vector.hpp>

namespace art::figures {
namespace {

// Thin lighter columns read as combed strands.
Color combed(int side, Color hair) {
    // Odd columns are mixed 14 percent towards a lighter tone, and even ones keep the hair colour.
    return side % 2 ? glm::mix(hair, rgb(0x6a6878, lacquered), 0.14f) : hair;
}

Mesh hairpins(const Figure& figure) {
    Mesh pins;
    for (float angle : {16.f, 42.f, 68.f}) {
        // Each pin is an upright direction leaned towards +x, then mirrored at the end, so three
        // angles give six pins in a fan. At 68 degrees the tip lies near (0.25, 1.90, -0.07).
        const vec3 root(0, 1.8f, -0.035f), way = glm::rotateZ(vec3(0, 1, -0.12f), glm::radians(-angle));
        const vec3 tip = root + way * 0.27f;
        // The tips are much thicker on the board, where the balls that end the pins are not drawn.
        pins = pins + figure.cord({root, tip}, {0.004f, figure.byDetail(0.011f, 0.028f)}, dye::gold, 4);
        if (figure.isClose())
            pins = pins + figure.ball(tip, vec3(0.015f), angle == 42 ? palette::vermilion : dye::gold);
    }
    return paired(pins);
}

} // namespace

void addCloseHair(Figure& figure) {
    // The lower hoops slip down towards the nape and stay up at the brow.
    const auto hairline = [](vec3 point) {
        // Both edges run from high to low: `behind` grows from brow to nape, and `lowness` from
        // the crown to the lowest hoop.
        const float behind = glm::smoothstep(0.085f, -0.03f, point.z),
                    lowness = glm::smoothstep(1.775f, 1.735f, point.y);
        // At the lowest hoop, y 1.735, a point at the back with z -0.1 drops by 0.05 + 0.085 to
        // 1.6, while one at the brow with z 0.1 does not move.
        return point - vec3(0, lowness * (0.05f * behind + 0.085f * glm::smoothstep(0.f, -0.06f, point.z)), 0);
    };
    // The hoops are slightly wider than the skull at the same levels, so the scalp does not show
    // through.
    figure.addToHead(figure.shape(
        {.hoops = {Hoop{1.81f, 0.02f, 0.025f, figure.features.hair}, Hoop{1.797f, 0.057f, 0.068f}.fine(),
                   Hoop{1.772f, 0.082f, 0.096f}, Hoop{1.755f, 0.092f, 0.106f}.fine(), Hoop{1.735f, 0.089f, 0.101f}},
         .sides = figure.byDetail(16, 6),
         .square = 0.12f,
         .bend = hairline,
         .pattern = combed}));
    if (figure.isClose())
        figure.addToHead(
            paired(figure.ribbon({{0.083f, 1.73f, 0.025f}, {0.086f, 1.68f, 0.022f}, {0.081f, 1.635f, 0.024f}},
                                 {0.022f, 0.012f, 0.004f}, {1, 0, 0}, figure.features.hair)));
}

void addCourtHair(Figure& figure) {
    const Color hair = figure.features.hair;
    addCloseHair(figure);
    // The side puffs are mirrored, while the topknot lies on the middle line and is added once.
    figure.addToHead(paired(figure.ball({0.078f, 1.725f, -0.02f}, {0.056f, 0.058f, 0.075f}, hair)) +
                     figure.ball({0, 1.85f, -0.045f}, {0.072f, 0.065f, 0.068f}, hair) + hairpins(figure));
    // A curved plate over the front 120 degrees, flaring upwards. Its lining is set to gold
    // because a back is darkened by default.
    figure.addToHead(
        figure.shape({.hoops = {Hoop{1.885f, 0.085f, 0.075f, dye::gold}.folded(0.008f), {1.79f, 0.05f, 0.055f}},
                      .sides = figure.byDetail(8, 2),
                      .thickness = 0.008f,
                      .arc = {-60, 60},
                      .lining = dye::gold}));
    figure.addToHead(figure.cord({{0, 1.7f, -0.07f}, {0, 1.56f, -0.115f}, {0, 1.42f, -0.145f}, {0, 1.28f, -0.15f}},
                                 {0.06f, 0.04f, 0.036f, 0.008f}, hair, 6),
                     follows::neck);
    if (!figure.isClose()) return;
    figure.addToHead(figure.ball({0, 1.775f, 0.055f}, {0.05f, 0.035f, 0.052f}, hair));
    // Three strings on the +x side, each starting further out and 0.02 shorter than the last:
    // 0.12, 0.10, 0.08.
    for (int strand = 0; strand < 3; ++strand) {
        const vec3 top(0.105f + 0.012f * strand, 1.755f, 0.05f - 0.01f * strand);
        figure.addToHead(figure.ball(top, vec3(0.017f), strand == 1 ? dye::linen : rgb(0xe98a96)) +
                         figure.cord({top, top - vec3(0, 0.12f - 0.02f * strand, 0)}, {0.002f, 0.005f}, dye::gold, 3));
    }
}

void addPonytail(Figure& figure) {
    const Color hair = figure.features.hair;
    addCloseHair(figure);
    // The tie is wider than the root of the tail, which starts inside it and so needs no join.
    figure.addToHead(figure.cord({{0, 1.78f, -0.05f}, {0, 1.875f, -0.09f}}, {0.03f, 0.024f}, figure.livery.emblem, 6));
    figure.addToHead(figure.cord({{0, 1.85f, -0.08f},
                                  {0, 1.92f, -0.14f},
                                  {0, 1.84f, -0.23f},
                                  {0.01f, 1.6f, -0.25f},
                                  {0.03f, 1.35f, -0.27f},
                                  {0, 1.1f, -0.33f}},
                                 {0.02f, 0.045f, 0.062f, 0.06f, 0.042f, 0.003f}, hair, 7),
                     follows::neck);
    if (!figure.isClose()) return;
    // Passing 1 picks the lighter tone of an odd column, so these side strands stand out from the
    // tail.
    figure.addToHead(paired(figure.cord(
                         {{0.01f, 1.89f, -0.14f}, {0.05f, 1.8f, -0.23f}, {0.07f, 1.55f, -0.23f}, {0.09f, 1.3f, -0.29f}},
                         {0.02f, 0.035f, 0.03f, 0.002f}, combed(1, hair), 4)),
                     follows::neck);
    // These locks frame the face, so they move with the head and not with the neck.
    figure.addToHead(paired(figure.ribbon({{0.066f, 1.75f, 0.066f}, {0.087f, 1.67f, 0.052f}, {0.078f, 1.56f, 0.05f}},
                                          {0.02f, 0.017f, 0.004f}, {1, 0, 0.8f}, hair)));
}

} // namespace art::figures
