/*
 * Each piece of armour is a list of hoops, cross-sections given by height, width and depth, which
 * the figure shapes into a mesh and binds to the joints it should follow. Five pieces share one
 * path: they describe an outline, and lamellar fills it with laced rows before the result is added
 * to the trunk, an arm or the legs. Bracers and greaves go through splint instead. The figure's
 * girth is worked into the hoops before shaping, since neither lamellar nor addLacing scales
 * anything. Whether the figure is seen close decides which details, and which whole pieces, are
 * built.
 */
#include "figures/armour.h"

#include "figures/clothes.h"

namespace art::figures {
namespace {

// The lower rim of a row is grown by overlap while the next row starts at the ungrown hoop, so
// every row juts out over the one below it.
constexpr float overlap = 0.009f, plateThickness = 0.012f;

// Appends one flat quad per cord, spread evenly over the faces of the form. The form supplies the
// sides and the arc; the heights come from the two hoops, so it does not matter that the caller is
// still rebuilding form.hoops.
void addLacing(Mesh& mesh, const Form& form, const Hoop& upper, const Hoop& lower, int cordsPerSide, Color color) {
    // Both ends are grown by the same 0.003 to lift the cords off the plate, which would otherwise
    // share its surface. Cords stop at 0.66 of the row and leave its lower edge bare.
    const Hoop top = upper.grown(0.003f), bottom = between(upper, lower, 0.66f).grown(0.003f);
    // Measured in faces. Dividing by the number of cords keeps their joint cover at 0.38 of a
    // face, however many there are.
    const float halfWidth = 0.19f / cordsPerSide;
    for (int cord = 0; cord < form.sides * cordsPerSide; ++cord) {
        // The whole part is the face and the fraction the place across it. With 2 cords per side,
        // cord 3 is centred at 1.75, three quarters across face 1, and runs from 1.655 to 1.845.
        const float side = (cord + 0.5f) / cordsPerSide;
        addQuad(mesh, pointOn(form, top, side - halfWidth), pointOn(form, bottom, side - halfWidth),
                pointOn(form, bottom, side + halfWidth), pointOn(form, top, side + halfWidth), color);
    }
}

// A plate that lies on the outer side of a limb.
Form splint(const Figure& figure, std::vector<Hoop> hoops, vec2 arc) {
    // The flag is captured by value, so the stored pattern does not refer back to the figure. Of
    // six faces it darkens 1 and 4.
    const auto ribs = [close = figure.isClose()](int side, Color color) {
        return close && side % 3 == 1 ? shade(color, 0.78f) : color;
    };
    // The whole girth goes on both measures here, so callers pass hoops meant for a girth of 1.
    return widened(
        {.hoops = std::move(hoops), .sides = figure.byDetail(6, 2), .thickness = 0.008f, .arc = arc, .pattern = ribs},
        figure.girth, figure.girth);
}

} // namespace

// Uses just the first and last hoop of the form and replaces the list, so the form needs at least
// one hoop and any between are ignored. Sides, arc, thickness and squareness carry over to the
// plates.
Mesh lamellar(const Figure& figure, Form form, int rows, int cordsPerSide) {
    const Livery& livery = figure.livery;
    // Copies, because form.hoops is reassigned or cleared below while these are still in use.
    const Hoop top = form.hoops.front(), bottom = form.hoops.back();
    const auto at = [&](float share) { return between(top, bottom, share); };
    form.lining = shade(livery.deepCloth, 0.6f);
    if (!figure.isClose()) {
        // Single cords would only shimmer; bands stand for them.
        const Color laced = glm::mix(livery.cord, livery.lacquer, 0.2f);
        form.hoops = {at(0).dyed(livery.lacquer).toned(0.85f),
                      at(0.85f).dyed(glm::mix(livery.metal, livery.cord, 0.4f)), at(1).grown(overlap)};
        // The insertion goes right after the first hoop to keep the list in order from top to
        // bottom: 0, 0.36, 0.5, 0.85, 1.
        if (rows > 3) form.hoops.insert(form.hoops.begin() + 1, {at(0.36f).dyed(laced), at(0.5f).dyed(livery.lacquer)});
        return figure.shape(form);
    }

    Mesh lacing;
    form.hoops.clear();
    for (int row = 0; row < rows; ++row) {
        // With 3 rows, row 1 runs from 1/3 to 2/3 of the height. The float operands matter, as
        // whole-number division would put both bounds at 0.
        const Hoop upper = at(float(row) / rows), lower = at((row + 1.f) / rows).grown(overlap);
        const Hoop start = upper.dyed(livery.lacquer).toned(0.74f);
        form.hoops.push_back(row == 0 ? start : start.fine());
        // Inner rows end in a dark edge that sets them off from the next. The last one gets a
        // metal hem from 0.8 of its height down.
        if (row + 1 < rows)
            form.hoops.push_back(lower.dyed(shade(livery.lacquer, 0.4f)).fine());
        else
            form.hoops.insert(form.hoops.end(), {between(upper, lower, 0.8f).dyed(livery.metal).fine(), lower});
        // The last row's cords take the accent colour when the look is above 0, which tells such
        // characters from the one with look 0.
        addLacing(lacing, form, upper, lower, cordsPerSide,
                  row + 1 == rows && figure.character.look > 0 ? livery.accent : livery.cord);
    }
    return figure.shape(form) + lacing;
}

void addCuirass(Figure& figure, Cuirass kind) {
    const Livery& livery = figure.livery;
    // Added to both the depth and the shift ahead, so the back stays put and the front moves by
    // twice as much. At height 1.35 the back is at 0.01 - 0.146 = -0.136 either way, while the
    // front goes from 0.156 to 0.18.
    const float bust = figure.features.woman ? 0.012f : 0;
    // Hoops 5 to 7 are picked by index below for the laced part, so inserting or removing one here
    // moves that part.
    const Form form =
        widened({.hoops = {{1.528f, 0.06f, 0.056f, livery.deepCloth},
                           Hoop{1.492f, 0.155f, 0.092f},
                           Hoop{1.44f, 0.188f, 0.122f, livery.metal}.ahead(0.004f),
                           Hoop{figure.byDetail(1.425f, 1.405f), 0.19f, 0.132f, livery.lacquer}.ahead(0.006f),
                           Hoop{1.35f, 0.192f, 0.146f + bust}.ahead(0.01f + bust).fine(),
                           Hoop{1.26f, 0.184f, 0.144f}.ahead(0.01f),
                           Hoop{1.15f, 0.165f, 0.126f}.ahead(0.005f).fine(),
                           Hoop{1.03f, 0.158f, 0.116f}.toned(0.8f)},
                 .sides = figure.byDetail(16, 8),
                 .square = 0.25f},
                figure.girth, figure.girth);
    const Mesh shell = figure.shape(form);
    const bool isLaced = kind == Cuirass::Laced;
    const Motif crest =
        isLaced ? figure.crest({0, 1.345f}, 0.058f, livery.emblem) : figure.crest({0, 1.28f}, 0.085f, livery.emblem);
    // From afar a laced cuirass goes without its crest; a plain one keeps it, and carries a second
    // on the back.
    figure.add(figure.isClose() || !isLaced ? shell + printed(shell, crest) : shell, follows::trunk);
    if (!isLaced) figure.add(printed(shell, crest, 180), follows::trunk);
    addCollar(figure, livery.cloth);
    if (!figure.isClose()) return;

    // The hoops come from the form that is already widened, so girth must not be applied again.
    if (isLaced)
        figure.add(lamellar(figure,
                            {.hoops = {form.hoops[5].grown(0.003f),
                                       between(form.hoops[6], form.hoops[7], 0.45f).grown(0.004f)},
                             .sides = 16,
                             .square = 0.25f},
                            3, 2),
                   follows::trunk);
    // Shoulder straps, running from the chest over the shoulder to the back. For a girth of 1 they
    // start at z 0.134, cross z 0 at height 1.513 and end at -0.126.
    const float front = 0.142f * figure.girth, x = 0.105f * figure.girth;
    figure.add(paired(figure.ribbon({{x, 1.4f, front - 0.008f},
                                     {x, 1.482f, front * 0.62f},
                                     {x, 1.513f, 0},
                                     {x, 1.48f, -front * 0.6f},
                                     {x, 1.4f, -front + 0.016f}},
                                    {0.028f}, {0, 0.3f, 1}, isLaced ? livery.lacquer : dye::leather) +
                      figure.ball({x, 1.41f, front}, {0.018f, 0.008f, 0.008f}, livery.metal)),
               follows::trunk);
}

// The longer the panels, the further they flare: a length of 0.3 puts the lower hoop at height
// 0.74 with width 0.26 and depth 0.216.
void addTassets(Figure& figure, float length, int rows, Tassets which) {
    Form panel =
        widened({.hoops = {{1.04f, 0.176f, 0.136f}, {1.04f - length, 0.2f + length * 0.2f, 0.15f + length * 0.22f}},
                 .sides = figure.byDetail(2, 1),
                 .square = 0.25f,
                 .thickness = plateThickness},
                figure.girth, figure.girth);
    // Pushes the hem out to make room for the wide trousers beneath.
    if (which == Tassets::FrontOverHakama) panel.hoops.back() = panel.hoops.back().grown(0.05f);
    for (float middle : {0.f, 60.f, -60.f, 120.f, -120.f, 180.f}) {
        if (which != Tassets::AllRound && std::abs(middle) > 90) continue;
        // Panels stand 60 degrees apart and cover 57, which leaves a gap of 3 between neighbours.
        // The panel can be reused on each turn because lamellar works on its own copy of the
        // hoops.
        panel.arc = {middle - 28.5f, middle + 28.5f};
        figure.add(lamellar(figure, panel, rows, 2), follows::tassets);
    }
}

void addShoulderGuards(Figure& figure, float size, Side side) {
    const float out = 0.07f * figure.girth, halfWidth = 0.135f * size;
    // The hoop's centre lies 0.045 inside x and its half width is 0.06, so the outermost point
    // ends up at x + 0.015.
    const auto across = [&](float y, float x) { return Hoop{y, 0.06f, halfWidth}.aside(x - 0.045f); };
    const Form outline{.hoops = {across(0.045f, out - 0.016f), across(0.045f - 0.27f * size, out + 0.035f * size)},
                       .sides = figure.byDetail(4, 2),
                       .thickness = plateThickness,
                       .arc = {30, 150}};
    // Size 1 gives 5 rows; 0.9 and below give 3.
    Mesh guard = lamellar(figure, outline, size > 0.9f ? 5 : 3, 2);
    Form crown = outline;
    // The crown ends at 0.04, just below the guard's top at 0.045, and sits further out, so it
    // covers the seam.
    crown.hoops = {across(0.076f, out - 0.01f).dyed(figure.livery.metal), across(0.04f, out - 0.008f)};
    crown.lining = figure.livery.metal;
    figure.addToArm(guard + figure.shape(crown), side, follows::shoulderGuard);
}

void addBracers(Figure& figure, Side side) {
    const Livery& livery = figure.livery;
    figure.addToArm(figure.shape(splint(figure,
                                        {Hoop{elbowY - 0.05f, 0.058f, 0.06f, livery.metal}.fine(),
                                         {elbowY - 0.065f, 0.058f, 0.06f, livery.lacquer},
                                         Hoop{wristY + 0.04f, 0.042f, 0.046f, livery.metal}.fine(),
                                         {wristY + 0.025f, 0.042f, 0.046f}},
                                        {5, 175})),
                    side);
    // The plate on the hand follows the wrist alone, so it stays rigid with the hand. The right
    // wrist is named for either side, as left parts are mirrored from right ones.
    if (figure.isClose())
        figure.addToArm(figure.shape({.hoops = {{wristY - 0.01f, 0.036f, 0.042f, livery.lacquer},
                                                {gripY + 0.03f, 0.051f, 0.058f},
                                                {gripY - 0.012f, 0.05f, 0.058f}},
                                      .sides = 4,
                                      .square = 0.4f,
                                      .thickness = 0.006f,
                                      .arc = {45, 135}}),
                        side, follows::only(humanoid::RightWrist));
}

void addThighGuards(Figure& figure) {
    if (!figure.isClose()) return;
    // The square root makes limbs thicken less than the trunk: a girth of 1.21 widens these by
    // 1.1.
    const float size = std::sqrt(figure.girth);
    figure.addToLegs(lamellar(figure,
                              widened({.hoops = {{0.76f, 0.112f, 0.126f}, {0.56f, 0.118f, 0.13f}},
                                       .sides = figure.byDetail(5, 2),
                                       .thickness = plateThickness,
                                       .arc = {-45, 105}},
                                      size, size),
                              3, 1));
}

void addGreaves(Figure& figure) {
    const Livery& livery = figure.livery;
    figure.addToLegs(figure.shape(splint(figure,
                                         {Hoop{0.47f, 0.07f, 0.088f, livery.metal}.fine(),
                                          {0.45f, 0.072f, 0.085f, livery.lacquer},
                                          Hoop{0.36f, 0.072f, 0.074f}.fine(),
                                          Hoop{0.16f, 0.053f, 0.06f, livery.metal}.fine(),
                                          {0.14f, 0.054f, 0.063f}},
                                         {-85, 85})));
}

void addThroatGuard(Figure& figure) {
    if (!figure.isClose()) return;
    const float girth = figure.girth;
    // Only the lower hoop grows with girth; the upper one keeps its size around the neck.
    figure.add(lamellar(figure,
                        {.hoops = {{1.54f, 0.07f, 0.078f}, {1.43f, 0.13f * girth, 0.155f * girth}},
                         .sides = 6,
                         .thickness = plateThickness,
                         .arc = {-55, 55}},
                        2, 1),
               follows::trunk);
}

} // namespace art::figures
