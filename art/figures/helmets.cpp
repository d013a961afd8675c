/*
 * Builds the helmet, its crests, the half mask and the chin cord as meshes and hands each to the
 * figure's head. Helmet parts are measured from one brim height. Most crest parts are drawn
 * upright about their own foot at the origin, then leaned back and moved to the brow, where they
 * fit the bowl. Close figures get extra trim, and distant ones fewer sides.
 */
#include "figures/helmets.h"

#include "figures/armour.h"
#include "figures/head.h"

namespace art::figures {
namespace {

// Height of the bowl's lower edge. The bowl's upper hoops and the wide crest's horns are plain
// heights, so they do not follow a change here.
constexpr float brim = 1.728f;

// A sheet of metal that stands on the brow, leaning back a little so that it catches the light from above.
Mesh onBrow(const Mesh& crest) {
    // Turning comes before moving, so the crest tips about its own foot. That foot lands 0.142
    // ahead, clear of the bowl, which reaches 0.128 at the brim.
    return moved(rotated(crest, {-8, 0, 0}), {0, brim + 0.025f, 0.142f});
}

Mesh blade(const Figure& figure, const std::vector<vec3>& path, const std::vector<float>& halfWidths, Color color) {
    return figure.ribbon(path, halfWidths, {0, 0, 1}, color);
}

Mesh boss(const Figure& figure, vec2 centre, float radius, Color color) {
    const Mesh disc = extrude(oval(centre, vec2(radius), color, figure.byDetail(12, 6))[0].outline, 0.016f);
    return painted(disc, color);
}

} // namespace

void addHelmet(Figure& figure, float flare) {
    const Livery& livery = figure.livery;
    const auto ribs = [&](int side, Color color) { return figure.isClose() && side % 2 ? shade(color, 0.84f) : color; };
    const Mesh bowl = figure.shape({.hoops = {Hoop{1.868f, 0.014f, 0.014f, livery.metal}.fine(),
                                              Hoop{1.85f, 0.03f, 0.032f, livery.lacquer},
                                              Hoop{1.835f, 0.07f, 0.078f}.fine(),
                                              {1.795f, 0.102f, 0.114f},
                                              Hoop{1.748f, 0.113f, 0.126f, livery.metal}.fine(),
                                              {brim, 0.115f, 0.128f}},
                                    .sides = figure.byDetail(20, 8),
                                    .pattern = ribs});
    // The peak spans 116 degrees about the front and the neck guard the other 244, from 58 to 302.
    // They meet at the same two angles, so change both arcs together.
    const Mesh peak = figure.shape({.hoops = {{brim + 0.018f, 0.108f, 0.124f, livery.lacquer},
                                              Hoop{brim - 0.001f, 0.124f, 0.163f, livery.metal}.fine(),
                                              {brim - 0.006f, 0.127f, 0.172f}},
                                    .sides = figure.byDetail(8, 2),
                                    .thickness = 0.02f,
                                    .arc = {-58, 58}});
    const Mesh neckGuard =
        lamellar(figure,
                 {.hoops = {{brim + 0.008f, 0.117f, 0.13f}, Hoop{1.6f, flare, flare * 0.95f}.ahead(-0.02f)},
                  .sides = figure.byDetail(12, 6),
                  .thickness = 0.012f,
                  .arc = {58, 302}},
                 3, 2);

    // The neck guard's front edges turn back on themselves beside the face.
    const Mesh wing =
        painted(extrude({{0, -0.04f}, {0.068f, -0.048f}, {0.08f, 0.04f}, {0, 0.03f}}, 0.008f), livery.lacquer);
    const Mesh wingTrim = figure.isClose()
                              ? printed(wing,
                                        stroke({{0.066f, -0.05f, 0.007f}, {0.077f, 0.045f, 0.007f}}, livery.metal) +
                                            oval({0.035f, -0.003f}, vec2(0.014f), livery.metal, 6),
                                        0, 0, 0.001f)
                              : Mesh{};
    // The wing is drawn for a flare of 0.2, so a flare of 0.25 makes it 1.25 times as large. Its
    // inner edge lies on x = 0 and stays at the helmet, as scaling comes before the move.
    figure.addToHead(bowl + peak + neckGuard +
                     paired(moved(rotated(scaled(wing + wingTrim, vec3(flare / 0.2f)), {-12, 22, 0}),
                                  {0.104f, brim - 0.02f, 0.088f})));
}

void addBadgeCrest(Figure& figure) {
    const Color metal = figure.livery.metal;
    const auto prongs = [&](vec3 bend, vec3 tip) {
        return paired(blade(figure, {{0.008f, 0, 0}, bend, tip}, {0.011f, 0.015f, 0.006f}, metal));
    };
    Mesh crest;
    switch (figure.variant(4)) {
    case 0: crest = prongs({0.045f, 0.06f, 0}, {0.07f, 0.15f, 0}); break;
    case 1: crest = boss(figure, {0, 0.05f}, 0.047f, metal); break;
    case 2: crest = prongs({0.07f, 0.035f, 0}, {0.075f, 0.115f, 0}); break;
    default: crest = blade(figure, {{0, 0, 0}, {0, 0.06f, 0}, {0, 0.16f, 0}}, {0.012f, 0.032f, 0.002f}, metal);
    }
    // The knob covers the feet of the prongs, which start 0.008 to either side of the middle.
    if (figure.isClose()) append(crest, figure.ball({0, 0.005f, 0.004f}, {0.022f, 0.02f, 0.012f}, metal));
    figure.addToHead(onBrow(crest));
}

void addWideCrest(Figure& figure) {
    const Livery& livery = figure.livery;
    const std::vector<vec3> upswept{
        {0.08f, 1.79f, 0.02f}, {0.22f, 1.8f, 0.03f}, {0.35f, 1.87f, 0.04f}, {0.37f, 2.03f, 0.05f}};
    const std::vector<vec3> spreading{
        {0.08f, 1.79f, 0.02f}, {0.19f, 1.85f, 0.03f}, {0.32f, 1.86f, 0.05f}, {0.43f, 1.96f, 0.06f}};
    // The horns are given in head coordinates, not about the brow. They start 0.08 from the
    // middle, where the bowl is about 0.1 wide, so their roots are hidden inside it.
    figure.addToHead(
        paired(figure.cord(figure.variant(2) ? upswept : spreading, {0.045f, 0.042f, 0.03f, 0.003f}, livery.metal, 7)));
    const Mesh disc = boss(figure, {0, 0.055f}, 0.06f, livery.metal);
    // The emblem is printed while the disc still faces straight ahead; then both lean back
    // together.
    figure.addToHead(onBrow(
        figure.isClose() ? disc + printed(disc, figure.crest({0, 0.055f}, 0.046f, dye::shadow), 0, 0, 0.001f) : disc));
}

void addCrescentCrest(Figure& figure) {
    const int steps = figure.byDetail(16, 8);
    std::vector<vec2> outline;
    // One point of the crescent's edge, at up to 1.95 radians either way from the bottom.
    // Thickness fades to nothing at the tips and is full in the middle, where the outer edge is at
    // y = -0.034 and the inner one at 0.058.
    const auto edge = [&](int step, float thickness) {
        const float share = 2.f * step / steps - 1, angle = share * 1.95f;
        return vec2(0, 0.225f) +
               vec2(std::sin(angle), -std::cos(angle)) * (0.24f - thickness * (1 - share * share)) * vec2(1.1f, 1.08f);
    };
    for (int step = 0; step <= steps; ++step) outline.push_back(edge(step, 0));
    // Comes back along the inner edge without the tips, where both edges coincide and points would
    // be doubled. With 16 steps that makes 17 + 15 = 32 points.
    for (int step = steps - 1; step > 0; --step) outline.push_back(edge(step, 0.085f));
    const Mesh moon = painted(extrude(outline, 0.014f), dye::gold);
    figure.addToHead(moved(rotated(moon, {-10, 0, 0}), {0, brim + 0.045f, 0.15f}));
    figure.addToHead(onBrow(figure.ball({0, 0.015f, 0.005f}, {0.03f, 0.034f, 0.03f}, figure.livery.cord)));
}

void addHalfMask(Figure& figure) {
    const Color iron = figure.character.clan == Clan::Satoshi ? rgb(0x555a68, lacquered) : dye::iron;
    Form form = skullForm(figure);
    // What is left of the skull, grown a little, encloses the lower face. The cut at 1.66 stays
    // just below the eyes at 1.672.
    std::erase_if(form.hoops, [](const Hoop& hoop) { return hoop.y > 1.66f; });
    for (Hoop& hoop : form.hoops) hoop = hoop.grown(0.008f).dyed(iron);
    Mesh mask = figure.shape(form);
    if (figure.isClose()) {
        const Motif snarl = paired(
            Motif{{{{0, 1.604f}, {0.028f, 1.603f}, {0.042f, 1.578f}, {0, 1.583f}}, rgb(0x4a1210)}} +
            raised(stroke({{0.001f, 1.597f, 0.004f}, {0.012f, 1.597f, 0.004f}}, dye::bone) +
                   stroke({{0.014f, 1.596f, 0.004f}, {0.027f, 1.594f, 0.005f}}, dye::bone)) +
            stroke({{0.025f, 1.64f, 0.001f}, {0.05f, 1.622f, 0.003f}, {0.06f, 1.59f, 0.001f}}, figure.livery.metal));
        // The snarl is cast before the nose and moustache are joined on, so it lies on the mask
        // alone.
        mask = mask + printed(mask, snarl, 0, 0, 0.001f) +
               figure.cord({{0, 1.672f, 0.09f}, {0, 1.628f, 0.108f}}, {0.008f, 0.021f}, iron) +
               paired(figure.cord({{0.004f, 1.615f, 0.108f}, {0.035f, 1.612f, 0.105f}, {0.085f, 1.625f, 0.09f}},
                                  {0.004f, 0.008f, 0.001f}, figure.features.hair, 4));
    }
    figure.addToHead(mask);
}

void addChinCord(Figure& figure, Color color) {
    if (!figure.isClose()) return;
    // The jaw's width counts more the lower the cord gets: a jaw of 1.21 scales the upper three
    // points by 1, 1.1 and 1.21, which keeps the cord along the face.
    const float jaw = figure.features.jaw;
    figure.addToHead(paired(figure.cord({{0.088f, 1.73f, 0.02f},
                                         {0.08f * std::sqrt(jaw), 1.61f, 0.03f},
                                         {0.046f * jaw, 1.555f, 0.05f},
                                         {0, 1.541f, 0.06f}},
                                        {0.0038f}, shade(color, 0.85f), 4) +
                            figure.cord({{0, 1.543f, 0.064f}, {0.022f, 1.515f, 0.085f}}, {0.005f, 0.007f}, color, 4)));
}

} // namespace art::figures
