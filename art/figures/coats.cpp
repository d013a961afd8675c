#include "figures/clothes.h"

namespace art::figures {

void addWarCoat(Figure& figure) {
    const Livery& livery = figure.livery;
    const int sides = figure.byDetail(20, 8);
    const auto lapels = [&](int side, Color color) { return figure.isClose() && (side == 0 || side == sides - 1) ? dye::gold : color; };
    const Mesh coat = figure.shape({.hoops = {Hoop{1.6f, 0.135f, 0.135f, dye::gold}.ahead(-0.02f), Hoop{1.525f, 0.115f, 0.11f, livery.cloth}.ahead(-0.01f), {1.48f, 0.25f, 0.165f}, Hoop{1.35f, 0.235f, 0.19f}.fine(),
                                              {1.12f, 0.235f, 0.19f}, Hoop{0.92f, 0.295f, 0.25f}.ahead(-0.02f).folded(0.008f).fine(), Hoop{0.72f, 0.335f, 0.29f}.ahead(-0.04f).folded(0.016f),
                                              Hoop{0.46f, 0.38f, 0.33f, dye::gold}.ahead(-0.07f).folded(0.024f), Hoop{0.39f, 0.39f, 0.34f}.ahead(-0.08f).folded(0.026f)},
                                    .sides = sides, .square = 0.2f, .thickness = 0.012f, .arc = {38, 322}, .lining = livery.deepCloth, .pattern = lapels});
    const Mesh back = filtered(coat, [](vec3 centre, vec3) { return centre.z < -0.1f; });
    Motif design = figure.crest({0, 1.26f}, 0.135f, livery.emblem);
    if (figure.isClose())
        for (int peak = -2; peak <= 2; ++peak)
            design.push_back({{{peak * 0.14f - 0.07f, 0.46f}, {peak * 0.14f + 0.07f, 0.46f}, {peak * 0.14f, 0.62f}}, dye::gold});
    figure.add(coat + printed(back, design, 180, 0, 0.004f), follows::skirt);
}

void addWingedVest(Figure& figure, Color cloth) {
    const auto tipsUp = [](vec3 point) {
        const float outwards = glm::smoothstep(0.1f, 0.45f, std::abs(point.x));
        return vec3(point.x, point.y + 0.05f * outwards, point.z * (1 - 0.25f * outwards));
    };
    const int sides = figure.byDetail(24, 10);
    const auto lapels = [&](int side, Color color) { return figure.isClose() && (side == 0 || side == sides - 1) ? dye::gold : color; };
    const Mesh vest = figure.shape({.hoops = {{1.535f, 0.088f, 0.085f, cloth}, Hoop{1.507f, 0.385f, 0.15f, dye::gold}, Hoop{1.495f, 0.43f, 0.168f}, Hoop{1.475f, 0.42f, 0.168f, cloth}.fine(),
                                              Hoop{1.41f, 0.25f, 0.162f, cloth}.folded(0.004f), Hoop{1.27f, 0.2f, 0.152f}.folded(0.006f).fine(), Hoop{1.1f, 0.17f, 0.13f}.folded(0.006f)},
                                    .sides = sides, .square = 0.3f, .thickness = 0.012f, .arc = {13, 347}, .bend = tipsUp, .pattern = lapels});
    const auto half = [&](float way) { return filtered(vest, [way](vec3 centre, vec3) { return centre.z * way > 0.03f; }); };
    const Color emblem = figure.livery.emblem;
    figure.add(vest + printed(half(-1), figure.crest({0, 1.34f}, 0.095f, emblem), 180), follows::trunk);
    if (figure.isClose()) figure.add(printed(half(1), paired(figure.crest({0.15f, 1.39f}, 0.036f, emblem))), follows::trunk);
}

} // namespace art::figures
