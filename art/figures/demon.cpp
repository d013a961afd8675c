/*
 * Dresses a Figure as a horned demon in five separate steps: mask, mane, trunk, arms and pelt.
 * Each step models its parts from hoops and cords, takes its main colours from the livery and
 * appends the result through the figure's add methods, which bind it to the joints. No step reads
 * what another has built, so the parts fit together only through the coordinates written here,
 * with y as the height and +z as the front. The board's version leaves out small prints and
 * fittings and uses fewer sides and locks.
 */
#include "figures/demon.h"

#include "figures/armour.h"
#include "kit/noise.h"

namespace art::figures {
namespace {

// Only the half at x >= 0 is drawn, at the heights of the mask's own hoops, and paired supplies
// the other. The maw has two points on x = 0, so its halves meet in one mouth.
Motif glare(const Figure& figure) {
    const Motif socket{
        {{{0.012f, 1.668f}, {0.05f, 1.652f}, {0.082f, 1.675f}, {0.085f, 1.712f}, {0.05f, 1.705f}}, dye::shadow}};
    const Motif eye{{{{0.022f, 1.672f}, {0.05f, 1.661f}, {0.07f, 1.676f}, {0.073f, 1.7f}}, rgb(0xffd94a)}};
    const Motif maw{{{{0, 1.566f}, {0.045f, 1.572f}, {0.072f, 1.618f}, {0, 1.606f}}, rgb(0x33100f)}};
    if (!figure.isClose()) return paired(eye + maw);
    const Motif teeth = stroke({{0, 1.599f, 0.006f}, {0.055f, 1.606f, 0.005f}}, dye::bone) +
                        stroke({{0, 1.573f, 0.005f}, {0.04f, 1.578f, 0.004f}}, dye::bone);
    const Color paint = figure.character.look % 2 ? figure.livery.accent : figure.livery.emblem;
    const Motif streaks = stroke({{0.035f, 1.642f, 0.001f}, {0.072f, 1.636f, 0.005f}, {0.1f, 1.655f, 0.001f}}, paint) +
                          leaf({0.006f, 1.715f}, {0.016f, 1.78f}, 0.005f, paint);
    // Eyes and teeth are raised over the socket and maw they overlap, and the pupil is raised by 2
    // to lie over the eye in turn.
    return paired(socket + maw + streaks + raised(eye + teeth) +
                  raised(oval({0.047f, 1.676f}, vec2(0.007f), dye::shadow, 6), 2));
}

} // namespace

void addDemonMask(Figure& figure) {
    const Color lacquer = figure.livery.demonMask;
    const Mesh face = figure.shape({.hoops = {{1.8f, 0.04f, 0.05f, lacquer},
                                              Hoop{1.765f, 0.085f, 0.1f}.fine(),
                                              Hoop{1.715f, 0.1f, 0.116f}.ahead(0.005f),
                                              Hoop{1.675f, 0.1f, 0.11f}.ahead(0.005f).fine(),
                                              Hoop{1.635f, 0.108f, 0.116f}.ahead(0.01f),
                                              Hoop{1.575f, 0.088f, 0.1f}.ahead(0.026f).fine(),
                                              Hoop{1.535f, 0.05f, 0.06f}.ahead(0.055f)},
                                    .sides = figure.byDetail(14, 6),
                                    .square = 0.2f});
    const std::vector<vec3> tall{
        {0.055f, 1.75f, 0.07f}, {0.115f, 1.83f, 0.1f}, {0.135f, 1.93f, 0.09f}, {0.1f, 2.04f, 0.06f}};
    const std::vector<vec3> splayed{
        {0.055f, 1.75f, 0.07f}, {0.1f, 1.84f, 0.1f}, {0.135f, 1.93f, 0.09f}, {0.2f, 2.02f, 0.05f}};

    // The horns alternate between neighbouring looks: a look and clan that sum to 4 give variant 0
    // and the splayed pair, a sum of 5 gives 1 and the tall one. Both paths share their root, so
    // either fits the brow.
    Mesh mask =
        face + printed(face, glare(figure), 0, 0, 0.0015f) +
        paired(figure.cord(figure.variant(2) ? tall : splayed, {0.034f, 0.03f, 0.02f, 0.002f}, figure.livery.horn, 7));
    if (figure.isClose())
        mask = mask + figure.ball({0, 1.645f, 0.128f}, {0.02f, 0.026f, 0.024f}, lacquer) +
               paired(figure.ball({0.021f, 1.634f, 0.122f}, vec3(0.015f), shade(lacquer, 0.85f)) +
                      figure.cord({{0.006f, 1.682f, 0.12f}, {0.045f, 1.712f, 0.122f}, {0.1f, 1.745f, 0.085f}},
                                  {0.009f, 0.016f, 0.004f}, figure.livery.metal) +
                      figure.cord({{0.04f, 1.572f, 0.114f}, {0.052f, 1.602f, 0.128f}, {0.062f, 1.636f, 0.124f}},
                                  {0.01f, 0.008f, 0.001f}, dye::bone) +
                      figure.cord({{0.095f, 1.66f, 0.02f}, {0.165f, 1.72f, 0}}, {0.026f, 0.002f}, lacquer));
    // Everything goes in as one mesh, so the face, horns and fittings are enlarged about the same
    // chin and stay joined.
    figure.addToHead(mask);
}

void addMane(Figure& figure) {
    const Color mane = figure.livery.mane;
    // The seed ties the mane to the character. Each draw depends on those before it, so adding or
    // moving one reshapes all the locks that follow.
    Dice dice(figure.character.index);
    figure.addToHead(figure.ball({0, 1.69f, -0.06f}, {0.145f, 0.16f, 0.135f}, shade(mane, 0.8f)));

    // Tiers of locks: the first frames the mask, the last hangs down the back.
    struct Tier {
        float z, spread, back, length;
        int locks;
    };
    // Each tier leans further back than the one before: back grows from 0.08 to 1 while spread
    // falls from 1 to 0.45. A tier needs at least two locks, since the angle below divides by
    // locks - 1.
    for (const Tier& tier : {Tier{0.02f, 1, 0.08f, 0.28f, figure.byDetail(17, 8)},
                             Tier{-0.06f, 0.9f, 0.75f, 0.31f, figure.byDetail(14, 6)},
                             Tier{-0.1f, 0.45f, 1, 0.33f, figure.byDetail(8, 3)}})
        for (int lock = 0; lock < tier.locks; ++lock) {
            // Angle 0 points up and the ends lie 128 degrees from it, past the horizontal, so the
            // outermost locks point downwards. Three locks start from -128, 0 and 128, and each is
            // then shifted by up to 7.
            const float angle =
                glm::radians(glm::mix(-128.f, 128.f, float(lock) / (tier.locks - 1)) + dice.between(-7, 7));
            const vec3 way =
                glm::normalize(vec3(std::sin(angle) * tier.spread, std::cos(angle) * tier.spread * 0.85f, -tier.back));
            const vec3 root = vec3(0, 1.69f, tier.z) + way * 0.06f;
            const float length = tier.length * dice.between(0.72f, 1.15f);
            // The kink pushes the middle one way and the tip the other, which bends the lock into
            // an S, while droop lowers the tip by 0.05 and draws it back by 0.04.
            const vec3 kink = dice.within(vec3(0.025f)), droop(0, -0.05f, -0.04f);
            const std::vector<vec3> path{root, root + way * length * 0.5f + kink, root + way * length - kink + droop};
            // The locks are enlarged with the head but follow the neck, unlike the ball beneath
            // them, which follows the head alone.
            figure.addToHead(figure.cord(path, {figure.byDetail(0.06f, 0.09f), figure.byDetail(0.036f, 0.06f), 0},
                                         shade(mane, dice.between(0.8f, 1.12f)), 4),
                             follows::neck);
        }
    // These three go in through add, so they are not enlarged with the head. The outer two end at
    // 1.16 + 0.11 = 1.27, above the middle one's 1.16.
    for (float x : {-0.11f, 0.f, 0.11f})
        figure.add(figure.cord({{x * 0.5f, 1.66f, -0.13f}, {x, 1.48f, -0.23f}, {x * 1.3f, 1.16f + std::abs(x), -0.25f}},
                               {0.07f, 0.085f, 0}, shade(mane, dice.between(0.85f, 1.05f)), 5),
                   follows::neck);
}

void addBareTrunk(Figure& figure) {
    const Color skin = figure.livery.demonSkin, crease = shade(skin, 0.62f);
    const Mesh trunk = figure.shape({.hoops = {{1.6f, 0.07f, 0.07f, skin},
                                               Hoop{1.53f, 0.14f, 0.1f}.ahead(-0.01f).fine(),
                                               {1.47f, 0.235f, 0.135f},
                                               Hoop{1.37f, 0.245f, 0.175f}.ahead(0.015f),
                                               Hoop{1.3f, 0.23f, 0.17f}.ahead(0.015f).fine(),
                                               Hoop{1.27f, 0.22f, 0.15f}.ahead(0.005f).toned(0.8f).fine(),
                                               {1.16f, 0.195f, 0.145f},
                                               {1.f, 0.19f, 0.14f}},
                                     .sides = figure.byDetail(16, 8),
                                     .square = 0.15f});
    figure.add(trunk, follows::neck);
    // The muscle lines are taken from the trunk before it is bound, so they need the same binding
    // as the trunk to move with it.
    if (figure.isClose())
        figure.add(
            printed(trunk, leaf({0, 1.46f}, {0, 1.25f}, 0.005f, crease) +
                               paired(stroke({{0.005f, 1.32f, 0.001f}, {0.07f, 1.29f, 0.005f}, {0.17f, 1.32f, 0.001f}},
                                             crease) +
                                      leaf({0.02f, 1.465f}, {0.16f, 1.475f}, 0.004f, crease))),
            follows::neck);
    // These hoops stand about 0.01 wider than the trunk at their heights, so that it stays
    // covered. A wider belly needs wider hoops here too.
    figure.add(lamellar(figure,
                        {.hoops = {{1.25f, 0.225f, 0.165f}, {1.08f, 0.205f, 0.158f}},
                         .sides = figure.byDetail(16, 8),
                         .square = 0.15f},
                        3, 1),
               follows::trunk);
    // Only the oval's outline is used, so the skin colour passed to it never shows; painted gives
    // the solid its metal.
    const Mesh buckle = painted(extrude(oval({0, 1.18f}, vec2(0.085f), skin, figure.byDetail(12, 6))[0].outline, 0.03f),
                                figure.livery.metal);
    // The crest is printed before the move, so it travels with the buckle to z = 0.17, just ahead
    // of the armour's depth of 0.165.
    figure.add(
        moved(figure.isClose() ? buckle + printed(buckle, figure.crest({0, 1.18f}, 0.065f, dye::shadow)) : buckle,
              {0, 0, 0.17f}),
        follows::trunk);
}

void addBareArms(Figure& figure) {
    const Livery& livery = figure.livery;
    const Color skin = livery.demonSkin;
    // The arm is modelled about its own axis with the shoulder near y = 0, and addToArm puts it in
    // place. A band takes the colour of the hoop it starts at, so skin ends at -0.45, where two
    // iron hoops 0.002 apart step out from 0.058 to 0.068 as the edge of a cuff.
    Mesh arm = figure.shape({.hoops = {{0.075f, 0.04f, 0.05f, skin},
                                       Hoop{0.03f, 0.085f, 0.092f}.aside(0.01f).fine(),
                                       Hoop{-0.045f, 0.1f, 0.104f}.aside(0.018f),
                                       Hoop{-0.12f, 0.076f, 0.084f}.aside(0.008f).toned(0.82f).fine(),
                                       Hoop{-0.19f, 0.082f, 0.098f}.ahead(0.008f).fine(),
                                       Hoop{elbowY + 0.04f, 0.066f, 0.076f}.fine(),
                                       Hoop{elbowY, 0.06f, 0.064f}.toned(0.85f),
                                       {-0.37f, 0.074f, 0.078f},
                                       Hoop{-0.45f, 0.058f, 0.062f, dye::iron}.fine(),
                                       {-0.452f, 0.068f, 0.072f, dye::iron},
                                       {wristY + 0.015f, 0.055f, 0.06f}},
                             .sides = figure.byDetail(10, 5)});
    if (figure.isClose())
        for (const vec3& stud : ellipse({0, -0.5f, 0}, vec2(0.06f), 6))
            append(arm, figure.cord({stud, stud * vec3(1.55f, 1, 1.55f)}, {0.014f, 0}, livery.metal, 4));
    if (figure.isClose()) {
        Motif tattoo;
        // Each stroke rises from y - 0.03 in the middle to y + 0.015 at x = 0.075, so with its
        // mirror image it makes a V.
        for (float y : {-0.03f, -0.075f, -0.17f})
            tattoo =
                tattoo + paired(stroke({{0, y - 0.03f, 0.009f}, {0.075f, y + 0.015f, 0.001f}}, shade(skin, 0.42f)));
        append(arm, printed(arm, tattoo, 90));
    }
    figure.addToArm(arm);
}

void addPelt(Figure& figure) {
    const Color fur = figure.livery.pelt;
    // Cuts the hem into four tongues, at the front, back and sides. Nothing moves above 0.85; at
    // 0.68 the shift runs from -0.08, where the cosine is 1, to +0.02, where it is -1, so the hem
    // lies between 0.6 and 0.7.
    const auto ragged = [](vec3 point) {
        return point + vec3(0,
                            glm::smoothstep(0.85f, 0.68f, point.y) *
                                (-0.03f - 0.05f * std::cos(std::atan2(point.x, point.z) * 4)),
                            0);
    };
    // The hoops run down to the hem at 0.68, and the last one turns back up inside to 0.9 to give
    // the pelt an underside. The hem's hoop carries the dark shade because that inner band starts
    // there.
    const Mesh pelt = figure.shape({.hoops = {{1.06f, 0.205f, 0.155f, fur},
                                              Hoop{0.99f, 0.24f, 0.183f}.fine(),
                                              {0.92f, 0.262f, 0.2f},
                                              Hoop{0.86f, 0.275f, 0.211f}.fine(),
                                              Hoop{0.8f, 0.285f, 0.22f}.fine(),
                                              Hoop{0.745f, 0.293f, 0.228f}.fine(),
                                              {0.68f, 0.3f, 0.235f, shade(fur, 0.35f)},
                                              {0.9f, 0.12f, 0.08f}},
                                    .sides = figure.byDetail(24, 8),
                                    .square = 0.15f,
                                    .bend = ragged});
    // The stripes are cut from the bound mesh, which is why they go in through addPrint and are
    // not bound again. Dropping the faces that look down keeps them off the underside.
    const Mesh outside = filtered(figure.add(pelt, follows::skirt), [](vec3, vec3 normal) { return normal.y > -0.1f; });
    const int stripes = figure.byDetail(20, 10);
    for (int stripe = 0; stripe < stripes; ++stripe) {
        // Even stripes sit at 0.9 and odd ones at 0.79, so the two rows interlock: the upper spans
        // 0.99 to 0.8, the lower 0.88 to 0.69. The board has half as many, each drawn wider.
        const float y = stripe % 2 ? 0.79f : 0.9f;
        figure.addPrint(
            printed(outside, leaf({-0.02f, y + 0.09f}, {0.02f, y - 0.1f}, figure.byDetail(0.014f, 0.025f), dye::shadow),
                    360.f * stripe / stripes, 0, 0.006f));
    }
}

} // namespace art::figures
