/*
 * Builds hands, forearms, wrists, shins and feet from stacks of hoops listed from the top down,
 * and hands them to the figure's arms and legs. Forearms and shins share one helper that lays
 * raised bands along a tapering limb, and are then widened by the figure's girth. Fists are
 * modelled about the weapon grip and feet from the ground up, so each needs only a simple move
 * into place.
 */
#include "figures/limbs.h"

namespace art::figures {
namespace {

// About the grip, with the wrist above it.
Mesh fist(const Figure& figure, Color color) {
    if (!figure.isClose())
        return figure.shape({.hoops = {{0.09f, 0.026f, 0.03f, color}, {0.01f, 0.05f, 0.058f}, {-0.04f, 0.036f, 0.05f}},
                             .sides = 4,
                             .lining = color});

    // The lower hoops shift aside to x = 0.027, so the palm lies beside the grip. Fingers and
    // thumb close round the other side and leave the origin free for what is held.
    Mesh hand = figure.shape({.hoops = {{0.105f, 0.014f, 0.016f, color},
                                        {0.085f, 0.027f, 0.03f},
                                        Hoop{0.062f, 0.027f, 0.035f}.aside(0.004f),
                                        Hoop{0.035f, 0.03f, 0.043f}.aside(0.01f),
                                        Hoop{0.005f, 0.015f, 0.045f}.aside(0.027f),
                                        Hoop{-0.02f, 0.011f, 0.042f}.aside(0.026f)},
                              .sides = 8,
                              .square = 0.3f,
                              .lining = color});
    for (int finger = 0; finger < 4; ++finger) {
        // Spreads the fingers evenly from z = 0.032 to -0.032; the last one curls a tenth tighter.
        const float z = 0.032f - 0.0213f * finger, reach = finger == 3 ? 0.9f : 1;
        const std::vector<vec3> curl{{0.029f, -0.012f, z},
                                     {0.008f, -0.033f * reach, z},
                                     {-0.025f * reach, -0.02f * reach, z},
                                     {-0.025f, 0.012f, z}};
        append(hand, painted(smoothShaded(tube(curl, {0.0135f, 0.0105f}, 5)), shade(color, finger % 2 ? 0.93f : 1)));
    }
    return hand + painted(smoothShaded(tube({{0, 0.062f, 0.02f},
                                             {-0.018f, 0.03f, 0.045f},
                                             {-0.034f, 0.002f, 0.044f},
                                             {-0.038f, -0.014f, 0.028f}},
                                            {0.019f, 0.01f}, 5)),
                          color);
}

// A limb that tapers from one hoop to the other, with raised bands spread along it.
std::vector<Hoop> wrapped(const Hoop& from, const Hoop& to, Color color, Color ties, int bands) {
    // Each band is a pair of hoops, one in the ties' colour and one back in the limb's. Two bands
    // put ties at shares 0.275 and 0.775 and end them at 0.395 and 0.895, always short of 1, so
    // the hoops stay in order. With no bands the loop is skipped, and with it the division.
    std::vector<Hoop> hoops;
    for (int band = 0; band < bands; ++band) {
        const float share = (band + 0.55f) / bands;
        hoops.push_back(between(from, to, share).grown(0.003f).dyed(ties).fine());
        hoops.push_back(between(from, to, share + 0.24f / bands).grown(0.003f).dyed(color).fine());
    }
    hoops.insert(hoops.begin(), from);
    hoops.push_back(to);
    return hoops;
}

} // namespace

void addFists(Figure& figure, Color color, float size) {
    // Scaling comes before the move to the grip's height, so a larger fist still closes about the
    // same point.
    figure.addToArm(moved(scaled(fist(figure, color), vec3(size)), {0, gripY, 0}), Side::Both,
                    follows::only(humanoid::RightWrist));
}

void addForearms(Figure& figure, Color color, Color ties) {
    // Equal colours mean a plain sleeve: no bands are laid, as they would not show.
    Form form{
        wrapped({elbowY - 0.06f, 0.05f, 0.053f}, {wristY + 0.002f, 0.033f, 0.035f}, color, ties, color == ties ? 0 : 2),
        figure.byDetail(8, 4)};
    // The upper arm's hoops go in front because the list runs downwards.
    form.hoops.insert(form.hoops.begin(),
                      {{elbowY + 0.07f, 0.046f, 0.048f, color}, Hoop{elbowY, 0.046f, 0.048f}.fine()});
    form.lining = color;
    figure.addToArm(figure.shape(widened(form, figure.girth, figure.girth)));
}

void addWrists(Figure& figure) {
    const Color skin = figure.features.skin;
    const float radius = figure.features.woman ? 0.027f : 0.033f;
    // The upper end is wider and toned down, as it lies within the sleeve.
    figure.addToArm(figure.shape(
        {.hoops = {Hoop{wristY + 0.1f, radius, radius, skin}.grown(0.006f).toned(0.7f), {wristY, radius, radius}},
         .sides = figure.byDetail(8, 4),
         .lining = skin}));
}

void addShins(Figure& figure, Color color, Color ties) {
    Form form{
        wrapped(Hoop{0.38f, 0.061f, 0.068f}.ahead(-0.008f), {0.1f, 0.038f, 0.043f}, color, ties, color == ties ? 0 : 3),
        figure.byDetail(8, 5)};
    // The knee's hoops stand above the wrapped part, which starts at 0.38, so they must come
    // first.
    form.hoops.insert(form.hoops.begin(), {{0.52f, 0.054f, 0.058f, color}, Hoop{0.45f, 0.055f, 0.06f}.fine()});
    figure.addToLegs(figure.shape(widened(form, figure.girth, figure.girth)));
}

void addFeet(Figure& figure, Color socks) {
    // Widens the foot ahead of z = 0.04 and narrows it behind: at z = 0.14 the factor is 1.14, at
    // -0.06 it is 0.86.
    const auto broadToes = [](vec3 point) { return point * vec3(1 + 1.4f * (point.z - 0.04f), 1, 1); };
    // The root lets feet grow less than legs: a girth of 1.21 makes them 1.1 times as wide, and no
    // longer.
    const float width = std::sqrt(figure.girth);
    Mesh foot =
        figure.shape(widened({.hoops = {{0.135f, 0.036f, 0.04f, socks},
                                        Hoop{0.085f, 0.037f, 0.052f}.ahead(0.003f),
                                        Hoop{0.058f, 0.041f, 0.08f}.ahead(0.022f).fine(),
                                        Hoop{0.038f, 0.045f, 0.114f}.ahead(0.05f).fine(),
                                        Hoop{0.018f, 0.047f, 0.119f, shade(dye::rope, 0.8f)}.ahead(0.054f).fine(),
                                        Hoop{0.017f, 0.052f, 0.126f}.ahead(0.055f).fine(),
                                        Hoop{0, 0.051f, 0.126f}.ahead(0.055f)},
                              .sides = figure.byDetail(10, 5),
                              .square = 0.25f,
                              .bend = broadToes},
                             width, 1));
    if (figure.isClose())
        append(foot, printed(foot,
                             paired(stroke({{0, -0.135f, 0.006f}, {0.055f, -0.05f, 0.008f}}, shade(dye::rope, 0.75f))) +
                                 stroke({{0, -0.13f, 0.002f}, {0, -0.18f, 0.003f}}, shade(socks, 0.4f)),
                             0, 90));
    figure.add(moved(foot, {humanoid::joints[humanoid::RightAnkle].position.x, 0, 0}), follows::leg, Side::Both);
}

} // namespace art::figures
