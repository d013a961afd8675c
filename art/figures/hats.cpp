#include "figures/hats.h"

#include "figures/head.h"

namespace art::figures {
namespace {

Hoop round(float y, float radius) {
    return {y, radius, radius};
}

// Tipped back about the brow, so that the face shows from above.
Mesh tipped(const Mesh& hat, float degrees) {
    constexpr vec3 pivot{0, 1.74f, 0};
    return moved(rotated(moved(hat, -pivot), {-degrees, 0, 0}), pivot);
}

Color plaited(int side, Color straw) {
    return shade(straw, side % 2 ? 0.88f : 1);
}

// The skull between two levels, in cloth.
Form wrapping(const Figure& figure, float top, float bottom, float margin, Color cloth) {
    Form form = skullForm(figure);
    std::erase_if(form.hoops, [&](const Hoop& hoop) { return hoop.y > top || hoop.y < bottom; });
    for (Hoop& hoop : form.hoops) hoop = hoop.grown(margin).dyed(cloth);
    form.lining.reset();
    return form;
}

} // namespace

void addConicalHat(Figure& figure) {
    const Livery& livery = figure.livery;
    const Mesh hat = figure.shape({.hoops = {round(1.878f, 0).dyed(livery.metal).fine(), round(1.868f, figure.byDetail(0.022f, 0.f)).dyed(livery.lacquer), round(1.738f, 0.222f).dyed(figure.variant(2) ? livery.cord : livery.metal),
                                             round(1.726f, 0.242f).dyed(shade(livery.lacquer, 0.5f)), round(1.72f, 0.238f).fine(), round(1.76f, 0.08f).fine()},
                                   .sides = figure.byDetail(20, 10)});
    Motif design = figure.crest({0, -0.135f}, 0.055f, livery.emblem);
    if (figure.isClose() && figure.variant(3) == 1) design = design + ring(0.06f, 0.048f, livery.emblem, 10);
    figure.addToHead(tipped(hat + printed(hat, design, 0, 90) + printed(hat, figure.crest({0, -0.135f}, 0.055f, livery.emblem), 180, 90), 9));
    figure.addToHead(figure.shape({.hoops = {Hoop{1.73f, 0.098f, 0.112f, livery.cloth}, Hoop{1.58f, 0.125f, 0.13f}.ahead(-0.015f).folded(0.012f)}, .sides = figure.byDetail(10, 3), .thickness = 0.008f, .arc = {100, 260}}));
}

void addStrawHat(Figure& figure) {
    const Color straw = figure.livery.straw, binding = shade(straw, 0.62f);
    const auto window = [](vec3 point) {
        const float ahead = glm::smoothstep(0.55f, 0.95f, point.z / std::max(glm::length(vec2(point.x, point.z)), 0.01f));
        return point + vec3(0, 0.05f * ahead * glm::smoothstep(1.76f, 1.64f, point.y), 0);
    };
    figure.addToHead(tipped(figure.shape({.hoops = {round(1.955f, 0.035f).dyed(binding), round(1.945f, 0.075f).dyed(straw), round(1.905f, 0.135f).dyed(shade(straw, 0.93f)).fine(), round(1.84f, 0.182f).dyed(figure.livery.accent), round(1.815f, 0.194f).dyed(straw),
                                                    round(1.74f, 0.222f).dyed(shade(straw, 0.93f)).fine(), round(1.665f, 0.243f).dyed(binding).fine(), round(1.648f, 0.247f).dyed(shade(straw, 0.45f)), round(1.8f, 0.1f)},
                                          .sides = figure.byDetail(28, 10), .bend = window, .pattern = plaited}), 8));
}

void addRidingHat(Figure& figure) {
    const Livery& livery = figure.livery;
    const auto curled = [](vec3 point) { return point + vec3(0, 2.3f * point.x * point.x * glm::smoothstep(0.06f, 0.16f, std::abs(point.x)) - 0.25f * point.z * point.z, 0); };
    figure.addToHead(tipped(figure.shape({.hoops = {round(1.96f, 0.026f).dyed(livery.lacquer), round(1.87f, 0.036f).dyed(livery.metal).fine(), round(1.845f, 0.042f).dyed(livery.straw), round(1.81f, 0.09f).fine(), Hoop{1.765f, 0.12f, 0.14f},
                                                    Hoop{1.748f, 0.19f, 0.255f, livery.cord}, Hoop{1.745f, 0.205f, 0.28f, livery.deepCloth}, Hoop{1.735f, 0.1f, 0.11f}},
                                          .sides = figure.byDetail(20, 8), .bend = curled, .pattern = plaited}), 10));
}

void addCourtCap(Figure& figure) {
    const Color gauze = figure.character.clan == Clan::Shimazu ? figure.livery.lacquer : figure.character.clan == Clan::Minamoto ? rgb(0x9c241e, lacquered) : figure.livery.lacquer;
    const Mesh cap = figure.shape({.hoops = {Hoop{2.14f, 0.012f, 0.04f, dye::gold}.ahead(-0.075f), Hoop{2.11f, 0.04f, 0.078f, gauze}.ahead(-0.065f), Hoop{2.02f, 0.062f, 0.098f}.ahead(-0.04f).folded(0.005f).fine(), Hoop{1.9f, 0.08f, 0.104f}.ahead(-0.016f).folded(0.004f),
                                             Hoop{1.785f, 0.092f, 0.107f, dye::gold}, Hoop{1.742f, 0.096f, 0.111f}},
                                   .sides = figure.byDetail(16, 6)});
    figure.addToHead(cap + printed(cap, figure.crest({0, 1.86f}, 0.045f, dye::gold)) +
                     figure.ribbon({{0, 1.78f, -0.1f}, {0, 1.95f, -0.2f}, {0, 1.9f, -0.31f}, {0, 1.66f, -0.34f}}, {0.022f, 0.04f}, {0, 0.4f, -1}, dye::gold));
}

void addCowl(Figure& figure) {
    const Color white = dye::linen;
    const int sides = figure.byDetail(16, 6);
    figure.addToHead(figure.shape({.hoops = {Hoop{1.838f, 0.04f, 0.05f, white}, Hoop{1.822f, 0.082f, 0.096f}.folded(0.003f).fine(), Hoop{1.785f, 0.104f, 0.12f}.folded(0.004f), Hoop{1.752f, 0.106f, 0.122f, shade(white, 0.85f)}.fine(), Hoop{1.745f, 0.111f, 0.127f, white}.fine(), {1.715f, 0.11f, 0.124f}}, .sides = sides}));
    figure.addToHead(figure.shape({.hoops = {{1.73f, 0.108f, 0.12f, white}, Hoop{1.63f, 0.122f, 0.13f}.folded(0.006f).fine(), Hoop{1.55f, 0.135f, 0.135f}.folded(0.01f)}, .sides = sides, .thickness = 0.025f, .arc = {46, 314}, .lining = shade(white, 0.6f)}), follows::neck);
    const auto pointed = [](vec3 point) { return point - vec3(0, glm::smoothstep(1.52f, 1.42f, point.y) * (point.z < 0 ? 5.5f : 2.f) * point.z * point.z, 0); };
    figure.add(figure.shape({.hoops = {Hoop{1.578f, 0.095f, 0.1f, white}.ahead(0.008f), Hoop{1.55f, 0.125f, 0.128f}.folded(0.004f).fine(), Hoop{1.515f, 0.17f, 0.14f}.toned(0.9f).folded(0.006f), Hoop{1.44f, 0.25f, 0.175f}.folded(0.012f)}, .sides = figure.byDetail(20, 8), .bend = pointed}), follows::neck);
}

void addHood(Figure& figure, Color cloth) {
    Form crown = wrapping(figure, 2, 1.72f, 0.011f, cloth), mask = wrapping(figure, 1.65f, 0, 0.009f, shade(cloth, 0.85f));
    crown.hoops.front().y += 0.018f;
    crown.hoops.push_back({1.708f, 0.095f, 0.108f});
    mask.bend = [](vec3 point) { // over the nose
        const float ridge = glm::smoothstep(0.04f, 0.f, std::abs(point.x)) * glm::smoothstep(1.57f, 1.64f, point.y) * float(point.z > 0);
        return point + vec3(0, 0.008f, 0.016f) * ridge;
    };
    figure.addToHead(figure.shape(crown) + figure.shape(mask) +
                     figure.shape({.hoops = {{1.72f, 0.095f, 0.108f, cloth}, {1.63f, 0.092f, 0.104f}, {1.55f, 0.065f, 0.07f}}, .sides = figure.byDetail(10, 4), .square = 0.12f, .thickness = 0.02f, .arc = {56, 304}}));
}

void addHeadband(Figure& figure, Color cloth, float margin) {
    const Mesh band = figure.shape({.hoops = {Hoop{1.752f, 0.082f, 0.096f, cloth}.grown(margin), Hoop{1.718f, 0.085f, 0.099f}.grown(margin)}, .sides = figure.byDetail(16, 6), .square = 0.12f});
    const auto end = [&](float x, float drop) {
        return figure.ribbon({{0, 1.735f, -0.105f}, {x * 0.6f, 1.72f - drop * 0.3f, -0.17f}, {x, 1.7f - drop, -0.24f}}, {0.012f, 0.022f, 0.014f}, {0, 1, -0.5f}, cloth);
    };
    figure.addToHead(band + printed(band, stroke({{-0.042f, 1.735f, 0.012f}, {0.042f, 1.735f, 0.012f}}, figure.livery.metal)) + end(0.15f, 0.1f) + end(-0.13f, 0.16f));
}

void addTiara(Figure& figure) {
    for (int ray = -2; ray <= 2; ++ray) {
        const float angle = 0.5f * ray, height = 0.16f - 0.025f * std::abs(ray);
        const vec3 outwards(std::sin(angle), 0, std::cos(angle)), root = vec3(0, 1.745f, 0) + outwards * vec3(0.1f, 0, 0.115f);
        const vec3 way = glm::normalize(vec3(0, 1, 0) + outwards * vec3(0.65f, 0, 0.15f));
        figure.addToHead(painted(sweep({{-1, 0}, {1, 0}, {0, 0.35f}}, {root, root + way * height * 0.4f, root + way * height}, {0.018f, 0.026f, 0.001f}, outwards), dye::gold));
    }
}

} // namespace art::figures
