/*
 * Draws emblems flat on the unit circle by adding up leaves, strokes, rings and small polygons,
 * each set in place with placed or doubled with paired. crestOf chooses a design by clan and hands
 * on the detail, which adds petals to the flowers and makes the rims finer. blossom takes no
 * detail, so it is the same close up and on the board.
 */
#include "figures/crest.h"

namespace art::figures {
namespace {

// Three gentian flowers over five bamboo leaves.
Motif gentians(Color color, Detail detail) {
    Motif flower = leaf({0, 0}, {0, 0.72f}, 0.14f, color);
    if (detail == Detail::Close) flower = flower + paired({{{{0, 0.2f}, {0.23f, 0.62f}, {0.04f, 0.52f}}, color}});
    Motif motif;
    for (float angle : {-58.f, 0.f, 58.f}) motif = motif + placed(flower, {0, 0.32f}, 1, angle);
    // The middle leaf is the longest: placed at 0.24, its tip comes to 0.24 - 1.25 = -1.01, at the
    // foot of the unit circle.
    for (float angle : {-72.f, -36.f, 0.f, 36.f, 72.f})
        motif = motif + placed(leaf({0, -0.04f}, {0, angle == 0 ? -1.25f : -1.1f}, 0.19f, color), {0, 0.24f}, 1, angle);
    return motif;
}

Motif rim(float width, Color color, Detail detail) {
    return ring(1, 1 - width, color, detail == Detail::Close ? 14 : 8);
}

Motif scalesInRing(Color color, Detail detail) {
    const Motif scale{{{{-0.34f, 0}, {0.34f, 0}, {0, 0.52f}}, color}};
    return rim(0.15f, color, detail) + placed(scale, {0, 0.16f}) + paired(placed(scale, {0.34f, -0.36f}));
}

Motif crossInRing(Color color, Detail detail) {
    return rim(0.22f, color, detail) + stroke({{-0.8f, 0, 0.13f}, {0.8f, 0, 0.13f}}, color) +
           stroke({{0, -0.8f, 0.13f}, {0, 0.8f, 0.13f}}, color);
}

} // namespace

Motif crestOf(Clan clan, Color color, Detail detail) {
    if (clan == Clan::Minamoto) return gentians(color, detail);
    // Any clan besides Minamoto and Satoshi gets the cross, so a new clan needs its own case to
    // look different.
    return clan == Clan::Satoshi ? scalesInRing(color, detail) : crossInRing(color, detail);
}

Motif blossom(Color petals, Color heart) {
    const Motif petal{{{{0, 0}, {0.36f, 0.68f}, {0, 1}, {-0.36f, 0.68f}}, petals}};
    Motif motif = raised(oval(vec2(0), vec2(0.24f), heart, 5));
    for (int count = 0; count < 5; ++count) motif = motif + placed(petal, vec2(0), 1, 72.f * count);
    return motif;
}

} // namespace art::figures
