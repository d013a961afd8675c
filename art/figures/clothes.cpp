/*
 * Dresses a figure in cloth by listing hoops from top to bottom, shaping them into a mesh and
 * adding it with a binding that suits how the garment hangs. Heights are those of the standing
 * figure, except for sleeves, which are measured from the shoulder of a hanging arm. Sleeves and
 * trouser legs are modelled once and handed to addToArm or addToLegs. The trunk takes the full
 * girth and limbs its square root. Patterns such as the crossed collar are flat motifs that get
 * printed on a finished surface.
 */
#include "figures/clothes.h"

namespace art::figures {
namespace {

// Limbs thicken less than the trunk does.
Form onLimb(const Figure& figure, const Form& form, float fullness = 1) {
    // A girth of 1.21 gives a factor of 1.1, which fullness then multiplies.
    const float factor = std::sqrt(figure.girth) * fullness;
    return widened(form, factor, factor);
}

// Joins the two trouser legs at the hips and narrows to a small hoop between the thighs, closing
// the gap there. It is bound like the tassets so that it gives way as the thighs move.
void addSeat(Figure& figure, Color cloth) {
    const Form seat{
        .hoops = {{1.06f, 0.152f, 0.112f, cloth}, {0.94f, 0.16f, 0.106f}, Hoop{0.84f, 0.06f, 0.04f}.toned(0.75f)},
        .sides = figure.byDetail(12, 6),
        .square = 0.2f};
    figure.add(figure.shape(widened(seat, figure.girth, figure.girth)), follows::tassets);
}

// The left panel lies over the right.
Motif crossedCollar(const Figure& figure, Color collar) {
    const Motif throat{{{{-0.05f, 1.53f}, {0, 1.42f}, {0.05f, 1.53f}}, shade(figure.features.skin, 0.92f)}};
    // Ends at the middle of the chest, where the other band crosses it; that one runs on to the
    // far side of the waist.
    const Motif under = stroke({{0.072f, 1.51f, 0.017f}, {0, 1.37f, 0.018f}}, shade(collar, 0.88f));
    const Motif over = stroke({{-0.072f, 1.51f, 0.017f}, {0, 1.37f, 0.018f}, {0.09f, 1.13f, 0.018f}}, collar);
    if (!figure.isClose()) return under + raised(over);
    // Each layer is raised a step above the one before, in the order throat, linen, right panel,
    // left panel. At equal heights they would lie in the same surface where they cross.
    return throat + raised(paired(stroke({{0.05f, 1.515f, 0.009f}, {-0.004f, 1.405f, 0.009f}}, dye::linen))) +
           raised(under, 2) + raised(over, 3);
}

Form trunkForm(const Figure& figure, Color color) {
    // Goes into both depth and shift ahead, so the back stays at 0.006 - 0.124 = -0.118 and the
    // front moves out by twice the value.
    const float bust = figure.features.woman ? 0.016f : 0;
    Form form{.hoops = {{1.528f, 0.06f, 0.056f, color},
                        Hoop{1.503f, 0.145f, 0.08f}.fine(),
                        {1.466f, 0.205f, 0.1f},
                        Hoop{1.35f, 0.186f, 0.124f + bust}.ahead(0.006f + bust),
                        Hoop{1.25f, 0.168f, 0.122f}.ahead(0.008f).fine(),
                        Hoop{1.14f, 0.15f, 0.11f}.toned(0.88f),
                        {1.04f, 0.15f, 0.108f}},
              .sides = figure.byDetail(16, 8),
              .square = 0.2f};
    return widened(form, figure.girth, figure.girth);
}

} // namespace

void addCollar(Figure& figure, Color collar) {
    const float neck = figure.features.woman ? 0.054f : 0.066f * std::sqrt(figure.girth);
    // Lowers points in proportion to how far they lie in front of z -0.02, and leaves those behind
    // it alone. At z 0.066 the drop is 0.42 * 0.086, about 0.036.
    const auto dipInFront = [](vec3 point) { return point - vec3(0, 0.42f * std::max(point.z + 0.02f, 0.f), 0); };
    // From afar there is no band at all. Close up, the arc from 32 to 328 leaves an opening of 64
    // degrees at the throat.
    if (figure.isClose())
        figure.add(figure.shape({.hoops = {{1.556f, neck, neck, dye::linen},
                                           Hoop{1.548f, neck + 0.005f, neck + 0.006f, collar}.fine(),
                                           {1.5f, neck + 0.024f, neck + 0.022f}},
                                 .sides = 10,
                                 .thickness = 0.012f,
                                 .arc = {32, 328},
                                 .lining = dye::linen,
                                 .bend = dipInFront}),
                   follows::trunk);
}

Mesh addKimono(Figure& figure, Color cloth, Color collar) {
    // This mesh is returned without the printed collar, so that callers print on the plain
    // surface.
    Mesh trunk = figure.shape(trunkForm(figure, cloth));
    figure.add(trunk + printed(trunk, crossedCollar(figure, collar)), follows::trunk);
    addCollar(figure, collar);
    return trunk;
}

void addShortSleeves(Figure& figure, Color cloth, Side side, float fullness) {
    // The upper hoops are shifted towards the body to meet the trunk at the shoulder. The last
    // one, at -0.335, lies just past the elbow and draws the cloth in.
    const Form form{
        .hoops = {Hoop{0.07f, 0.02f, 0.04f, cloth}.aside(-0.035f), Hoop{0.015f, 0.056f, 0.072f}.aside(-0.014f).fine(),
                  Hoop{-0.06f, 0.068f, 0.078f}.aside(-0.003f), Hoop{-0.16f, 0.07f, 0.08f}.folded(0.006f).fine(),
                  Hoop{-0.25f, 0.074f, 0.086f}.folded(0.012f), Hoop{-0.3f, 0.066f, 0.076f}.folded(0.012f).fine(),
                  Hoop{-0.335f, 0.044f, 0.048f}.toned(0.75f)},
        .sides = figure.byDetail(12, 5)};
    figure.addToArm(figure.shape(onLimb(figure, form, fullness)), side);
}

void addWideSleeves(Figure& figure, Color cloth, Color cuff, float drop, const Motif& design) {
    // Half the drop goes into the depth and half into a shift backwards, so the front edge stays
    // at 0.072 while the bag grows behind the arm. A drop of 0.3 at full share gives depth 0.222
    // around z -0.15, from 0.072 to -0.372.
    const auto bag = [&](float y, float width, float share) {
        return Hoop{y, width, 0.072f + drop * share / 2}.ahead(-drop * share / 2).folded(0.008f * share);
    };
    const Mesh sleeve = figure.shape(
        {.hoops = {Hoop{0.07f, 0.02f, 0.04f, cloth}.aside(-0.045f), Hoop{0.015f, 0.056f, 0.062f}.aside(-0.016f).fine(),
                   bag(-0.05f, 0.066f, 0.03f), bag(-0.16f, 0.07f, 0.25f).fine(), bag(-0.25f, 0.072f, 0.55f),
                   bag(-0.32f, 0.072f, 0.78f).fine(), bag(-0.39f, 0.07f, 0.94f), bag(-0.47f, 0.066f, 1).dyed(cuff),
                   bag(-0.505f, 0.064f, 0.97f)},
         .sides = figure.byDetail(14, 6),
         .lining = shade(cuff, 0.4f)});
    // Nothing makes the bag fall, so it is turned to the side of the forearm that is underneath in most poses.
    const auto turned = [](vec3 point) { return turn({0, 42 * glm::smoothstep(0.f, -0.25f, point.y), 0}) * point; };
    // The turn grows from nothing at the shoulder to 42 degrees at 0.25 below it. That twists the
    // faces, so shading is worked out again afterwards, and before printing.
    const Mesh hanging = smoothShaded(warped(sleeve, turned), 70);
    // The outer side of the arm is at 90 degrees; after the turn of 42 it is found at 132, where
    // the design goes.
    figure.addToArm(hanging + printed(hanging, design, 132, 0, 0.004f));
}

void addBreeches(Figure& figure, Color cloth, float fullness) {
    // Folds deepen towards the knee and vanish in the last, narrow hoop at 0.435, where the cloth
    // is tied.
    const Form form{.hoops = {Hoop{1.04f, 0.06f, 0.09f, cloth}.aside(-0.025f),
                              Hoop{0.93f, 0.086f, 0.112f}.aside(-0.008f).fine(),
                              Hoop{0.83f, 0.098f, 0.114f}.folded(0.004f),
                              Hoop{0.68f, 0.102f, 0.116f}.aside(0.006f).folded(0.011f).fine(),
                              Hoop{0.56f, 0.1f, 0.112f}.aside(0.008f).folded(0.014f),
                              Hoop{0.49f, 0.09f, 0.1f}.aside(0.005f).folded(0.014f).fine(),
                              Hoop{0.435f, 0.056f, 0.062f}.toned(0.7f)},
                    .sides = figure.byDetail(14, 6)};
    figure.addToLegs(figure.shape(onLimb(figure, form, fullness)));
    addSeat(figure, cloth);
}

void addHakama(Figure& figure, Color cloth, Color hem) {
    // Wider hoops move outwards by 0.9 of their extra width, so the inner edge hardly shifts and
    // the legs do not grow into each other. A width of 0.155 moves by 0.027, leaving the inner
    // edge at 0.128 against 0.125.
    const auto pleated = [](float y, float width, float fold) {
        return Hoop{y, width, width * 1.2f}.aside((width - 0.125f) * 0.9f).folded(fold);
    };
    const Form form{.hoops = {Hoop{1.08f, 0.085f, 0.105f, cloth}.aside(-0.04f),
                              pleated(0.95f, 0.1f, 0.006f).aside(-0.022f).fine(),
                              pleated(0.83f, 0.116f, 0.012f).aside(-0.012f), pleated(0.6f, 0.132f, 0.017f).fine(),
                              pleated(0.5f, 0.138f, 0.018f), pleated(0.42f, 0.142f, 0.019f).fine(),
                              pleated(0.19f, 0.153f, 0.022f).dyed(hem), pleated(0.14f, 0.155f, 0.022f)},
                    .sides = figure.byDetail(18, 7),
                    .square = 0.15f};
    figure.addToLegs(figure.shape(onLimb(figure, form)));
    addSeat(figure, cloth);
}

Mesh addRobeSkirt(Figure& figure, Color cloth, Color hem, float hemLevel, float flare) {
    // A hem wider than 0.3 is moved backwards: a flare of 0.4 shifts it by 0.3 * -0.1 - 0.01 =
    // -0.04.
    const Hoop hips = Hoop{0.9f, 0.205f, 0.155f}.folded(0.004f),
               bottom = Hoop{hemLevel, flare, flare * 0.92f}.ahead(0.3f * (0.3f - flare) - 0.01f).folded(0.026f);
    // Width lags behind height, so the skirt falls steeply from the hips and spreads near the hem.
    // A share of 0.44 takes only about 0.3 of the flare, and the height is then set back to the
    // true share. At 1 both agree.
    const auto hanging = [&](float share) {
        Hoop hoop = between(hips, bottom, share * (0.45f + 0.55f * share));
        hoop.y = glm::mix(hips.y, hemLevel, share);
        return hoop;
    };
    // The list ends with a small hoop at height 0.6, above the hem. It leads the surface back up
    // inside, so that a view from below meets a dark lining.
    const Mesh skirt = figure.shape({.hoops = {{1.1f, 0.15f * figure.girth, 0.112f * figure.girth, cloth},
                                               hips,
                                               hanging(0.22f).fine(),
                                               hanging(0.44f),
                                               hanging(0.68f).fine(),
                                               hanging(0.88f).dyed(hem),
                                               hanging(0.96f).dyed(dye::linen).fine(),
                                               bottom.dyed(shade(hem, 0.4f)),
                                               Hoop{0.6f, 0.1f, 0.04f}},
                                     .sides = figure.byDetail(24, 10),
                                     .square = 0.1f,
                                     .lining = shade(hem, 0.4f)});
    return figure.add(skirt, follows::skirt);
}

void addSash(Figure& figure, Color color, float top, float bottom, float margin) {
    // Girth scales the waist but not the margin, so the sash keeps the same distance from the body
    // on every figure.
    const auto at = [&](float y, float room) {
        return Hoop{y, 0.156f * figure.girth, 0.114f * figure.girth}.grown(margin + room);
    };
    figure.add(figure.shape({.hoops = {at(top, 0).dyed(color), at(glm::mix(top, bottom, 0.25f), 0.007f).fine(),
                                       at(glm::mix(top, bottom, 0.5f), 0.004f).toned(0.82f).fine(),
                                       at(glm::mix(top, bottom, 0.75f), 0.008f).fine(), at(bottom, 0.002f)},
                             .sides = figure.byDetail(16, 8),
                             .square = 0.25f}),
               follows::trunk);
}

void addKnot(Figure& figure, vec3 centre, float size, Color color) {
    // A centre at z 0 counts as the front.
    const float out = centre.z < 0 ? -1 : 1;
    const vec3 facing(0, 0, out);
    const Mesh loop =
        figure.ribbon({{0, 0, 0}, {0.6f, 0.14f, out * 0.12f}, {1.05f, 0.2f, 0}}, {0.12f, 0.38f, 0.3f}, facing, color);
    const Mesh end = figure.ribbon({{0.05f, 0, 0}, {0.3f, -0.7f, out * 0.3f}, {0.42f, -1.6f, out * 0.62f}},
                                   {0.12f, 0.22f, 0.27f}, facing, shade(color, 0.88f));
    // The loop and the end are drawn in units of the knot's size and on one side, then paired and
    // scaled. The ball in the middle has size worked in already, so it must be appended after the
    // scaling, and the move to the centre comes last.
    Mesh knot = scaled(paired(loop + end), vec3(size));
    if (figure.isClose()) append(knot, figure.ball(facing * size * 0.06f, vec3(size * 0.22f), shade(color, 0.9f)));
    figure.add(moved(knot, centre), follows::tassets);
}

} // namespace art::figures
