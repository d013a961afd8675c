#include "places/plants.h"

#include "places/strokes.h"

namespace art::places {
namespace {

constexpr Color blossom = rgb(0xf6c3cd);
constexpr Color paleBlossom = rgb(0xffe9e8);

Mesh limb(const std::vector<vec3>& path, const std::vector<float>& radii, int sides, Color bark) {
    return faceted(tube(path, radii, sides, Ends::Open), bark, 0.12f);
}

// Light on top and deep below, with the normals drawn upwards so that a crown shades as one mass.
Mesh foliage(const Mesh& shape, Color below, Color above) {
    const Bounds bounds = boundsOf(shape);
    Mesh mesh = flatShaded(shape);
    for (Vertex& vertex : mesh.vertices) {
        const float height = (vertex.position.y - bounds.low.y) / (bounds.high.y - bounds.low.y);
        vertex.color = withAlpha(glm::mix(below, above, height), 0.2f);
        vertex.normal = glm::normalize(vertex.normal + vec3(0, 0.7f, 0));
    }
    return mesh;
}

// A flat cushion of needles with a ragged edge.
Mesh needlePad(Dice& dice, vec3 centre, float radius, Detail detail) {
    const int sides = detail == Detail::Near ? 8 : 6;
    Ring edge = ellipse(vec3(0), {1.15f, 0.9f}, sides);
    for (int i = 0; i < sides; ++i) edge[i] = edge[i] * (i % 2 ? 0.84f : 1.05f) + dice.within({0.1f, 0.04f, 0.1f});
    std::vector<Ring> rings{Ring(sides, {0, -0.08f, 0}), edge, Ring(sides, {0, 0.42f, 0})};
    if (detail == Detail::Near) rings.insert(rings.end() - 1, ellipse({0, 0.3f, 0}, {0.66f, 0.52f}, sides));
    const mat4 place = placement(centre, turn(dice.within({7, 50, 7})), vec3(radius));
    return foliage(transformed(loft(rings), place), rgb(0x1f3b36), shade(rgb(0x62864c), dice.between(0.88f, 1.1f)));
}

Mesh puff(Dice& dice, vec3 centre, vec3 radii, int sides, int bands) {
    return moved(roughened(rotated(ellipsoid(radii, sides, bands), dice.within({18, 180, 18})), radii * 0.13f), centre);
}

Mesh petal(Dice& dice, float size, Color color) {
    return rotated(patch({{0, -size}, {size * 0.65f, 0}, {0, size}, {-size * 0.65f, size * 0.2f}}, color),
                   {0, dice.between(0, 360), 0});
}

} // namespace

Prop pine(Dice& dice, Detail detail) {
    const bool near = detail == Detail::Near;
    const Color bark = rgb(0x5d4134);
    const auto astray = [&] { return dice.within({0.22f, 0.1f, 0.3f}); };
    const std::vector<vec3> bends{{0, -0.2f, 0},
                                  vec3(0.55f, 1.1f, 0) + astray(),
                                  vec3(0.25f, 2.2f, 0) + astray(),
                                  vec3(1.1f, 3.1f, 0) + astray(),
                                  vec3(1.25f, 4.05f, 0) + astray()};
    Prop tree(limb(spline(bends, near ? 9 : 5), {0.38f, 0.23f, 0.19f, 0.13f, 0.06f}, near ? 5 : 4, bark));
    tree.add(needlePad(dice, bends.back(), 1.0f, detail), Surface::Leaves);

    const std::vector<vec3> trunk = spline(bends, 11);
    for (int tier = 0; tier < 5; ++tier) {
        const vec3 root = trunk[4 + tier];
        const vec3 way = heading(90 + tier * 142 + dice.between(-20, 20));
        const vec3 tip = root + way * (1.65f - 0.14f * tier + 0.5f * way.x) + vec3(0, 0.25f, 0);
        tree.add(needlePad(dice, tip, (near ? 0.95f : 1.2f) - 0.04f * tier, detail), Surface::Leaves);
        if (!near) continue;
        tree.add(limb({root, glm::mix(root, tip, 0.55f) - vec3(0, 0.22f, 0), tip}, {0.11f, 0.04f}, 3, bark));
        const vec3 aside = glm::cross(way, vec3(0, tier % 2 ? 0.7f : -0.7f, 0));
        tree.add(needlePad(dice, tip + aside - way * 0.3f + vec3(0, 0.2f, 0), 0.66f, Detail::Far), Surface::Leaves);
    }
    return tree;
}

Prop cherry(Dice& dice, Detail detail) {
    const bool near = detail == Detail::Near;
    const Color bark = rgb(0x4b3533);
    const vec3 fork = vec3(0.15f, 1.35f, 0) + dice.within({0.2f, 0.1f, 0.2f});
    Prop tree(limb({{0, -0.1f, 0}, {-0.08f, 0.5f, 0.05f}, fork}, {0.42f, 0.26f, 0.24f}, 5, bark));
    const auto addPuff = [&](vec3 centre, float radius) {
        const Color top = glm::mix(blossom, paleBlossom, dice.between(0.3f, 1));
        tree.add(foliage(puff(dice, centre, vec3(1, 0.66f, 1) * radius, 6, 3), rgb(0xe58fa8), top), Surface::Leaves);
        for (int stray = 0; near && stray < 2; ++stray) {
            const vec3 out = glm::normalize(centre - fork + dice.within(vec3(2))) * vec3(1.12f, 0.8f, 1.12f) * radius;
            const Mesh flower = petal(dice, 0.13f, withAlpha(stray ? paleBlossom : blossom, 0));
            tree.add(moved(rotated(flower, dice.within({50, 0, 50})), centre + out), Surface::Leaves);
        }
    };

    addPuff(fork + vec3(0, 2.3f, 0), near ? 1.05f : 1.5f);
    for (int bough = 0; bough < 5; ++bough) {
        const vec3 way = heading(bough * 72 + dice.between(-18, 18));
        const vec3 tip = fork + way * dice.between(1.5f, 2) + vec3(0, dice.between(1, 1.7f), 0);
        tree.add(
            limb({fork - vec3(0, 0.15f, 0), glm::mix(fork, tip, 0.5f) + way * 0.2f, tip}, {0.17f, 0.05f}, 3, bark));
        addPuff(tip, near ? 0.88f : 1.25f);
        if (!near) continue;
        addPuff(tip - way * 0.75f + vec3(0, 0.6f, 0) + dice.within({0.4f, 0.1f, 0.4f}), 0.72f);
        addPuff(tip + way * 0.4f + glm::cross(way, vec3(0, 0.75f, 0)) - vec3(0, 0.35f, 0), 0.56f);
    }
    return tree;
}

Mesh cedar(Color color) {
    Mesh tree = turned({{0.26f, 0}, {0.07f, 0.55f}}, 4, shade(color, 0.88f));
    append(tree, rotated(turned({{0.18f, 0.42f}, {0, 1}}, 4, color), {0, 45, 0}));
    return tree;
}

Prop shrub(Dice& dice, Color color) {
    const Mesh dome = filtered(puff(dice, {0, 0.2f, 0}, {0.72f, 0.52f, 0.72f}, 7, 4),
                               [](vec3 centre, vec3) { return centre.y > -0.12f; });
    return {foliage(dome, shade(color, 0.5f), shade(color, 1.12f)), Surface::Leaves};
}

Prop grassTuft(Dice& dice, Color color) {
    Mesh tuft;
    for (int blade = 0; blade < 7; ++blade) {
        const vec3 way = heading(blade * 51 + dice.between(-20, 20)), across = glm::cross(way, vec3(0, 0.05f, 0));
        const vec3 tip = way * dice.between(0.15f, 0.45f) + vec3(0.12f, dice.between(0.4f, 0.75f), 0);
        const vec3 up{0, 1, 0};
        append(tuft, {{{way * 0.08f - across, up, shade(color, 0.7f)},
                       {way * 0.08f + across, up, shade(color, 0.7f)},
                       {tip, up, withAlpha(shade(color, 1.2f), 0)}},
                      {0, 1, 2, 0, 2, 1}});
    }
    return {tuft, Surface::Leaves};
}

Prop bamboo(Dice& dice) {
    Prop grove;
    for (int cane = 0; cane < 4; ++cane) {
        const vec3 foot = dice.within({1, 0, 0.7f}), top = foot + vec3(0, 6, 0) + dice.within(vec3(0.7f));
        grove.add(stick(foot, top, 0.08f, shade(rgb(0x7fa070), dice.between(0.7f, 1.1f))));
        for (int leaf = 0; leaf < 8; ++leaf) {
            const vec3 root = glm::mix(foot, top, dice.between(0.25f, 1));
            const vec3 tip = root + heading(dice.between(0, 360)) * 0.95f - vec3(0, dice.between(0, 0.5f), 0);
            addTriangle(grove.parts[Surface::Cloth], root, glm::mix(root, tip, 0.4f) + vec3(0, 0.2f, 0), tip,
                        rgb(0x6c9a68, 0.3f));
        }
    }
    return grove;
}

Prop fallenPetals(Dice& dice, float radius, int count) {
    Mesh drift;
    for (int i = 0; i < count; ++i) {
        const vec3 place = heading(dice.between(0, 360)) * radius * dice.between(0.15f, 1) + vec3(0, 9 * layerGap, 0);
        append(drift, moved(petal(dice, dice.between(0.06f, 0.11f), i % 3 ? blossom : paleBlossom), place));
    }
    return {drift, Surface::Ground};
}

} // namespace art::places
