/*
 * Grows plants out of a few shared pieces: tapered limbs, needle pads and balls of flowers. The
 * tree functions lay out a trunk, send boughs around it and hang a piece on the tip of each; the
 * smaller plants build their triangles directly. Variation comes from the caller's Dice, so the
 * order of draws is part of the result. Detail changes the number of draws as well as of faces, so
 * another detail for one tree also alters whatever is drawn from the same Dice afterwards.
 */
#include "places/plants.h"

#include "places/strokes.h"

#include <glm/gtx/quaternion.hpp>

namespace art::places {
namespace {

constexpr Color deepBlossom = rgb(0xc4789a);
constexpr Color blossom = rgb(0xf2b8c4);
constexpr Color paleBlossom = rgb(0xfff0ea);

// The radii are spread along the path and need not match its points in number: the near pine gives
// five radii for nine points.
Mesh limb(const std::vector<vec3>& path, const std::vector<float>& radii, int sides, Color bark) {
    return faceted(tube(path, radii, sides, Ends::Open), bark, 0.12f);
}

// Light on top and deep below, with the normals drawn upwards so that a crown shades as one mass.
Mesh foliage(const Mesh& shape, Color below, Color above) {
    const Bounds bounds = boundsOf(shape);
    Mesh mesh = flatShaded(shape);
    for (Vertex& vertex : mesh.vertices) {
        // The shape must have some height, or this divides by zero.
        const float height = (vertex.position.y - bounds.low.y) / (bounds.high.y - bounds.low.y);
        vertex.color = withAlpha(glm::mix(below, above, height), 0.2f);
        // A face that looks sideways ends up tilted about 35 degrees towards the sky. Unit normals
        // cannot cancel out against 0.7, so there is always something to normalize.
        vertex.normal = glm::normalize(vertex.normal + vec3(0, 0.7f, 0));
    }
    return mesh;
}

// A flat cushion of needles with a ragged edge.
Mesh needlePad(Dice& dice, vec3 centre, float radius, Detail detail) {
    // Keep these even: the edge goes in and out on alternate points, and an odd number would put
    // two long ones side by side.
    const int sides = detail == Detail::Close ? 22 : detail == Detail::Near ? 8 : 6;
    Ring edge = ellipse(vec3(0), {1.15f, 0.9f}, sides);
    for (int i = 0; i < sides; ++i) edge[i] = edge[i] * (i % 2 ? 0.84f : 1.05f) + dice.within({0.1f, 0.04f, 0.1f});
    // The first and last rings are single points repeated, which close the pad below and above.
    // Every ring needs the same number of points for the loft.
    std::vector<Ring> rings{Ring(sides, {0, -0.08f, 0}), edge, Ring(sides, {0, 0.42f, 0})};
    // Goes in before the top point and rounds the pad's shoulder; the far pad stays a plain cone.
    if (detail != Detail::Far) rings.insert(rings.end() - 1, ellipse({0, 0.3f, 0}, {0.66f, 0.52f}, sides));
    const mat4 place = placement(centre, turn(dice.within({7, 50, 7})), vec3(radius));
    return foliage(transformed(loft(rings), place), rgb(0x1f3b36), shade(rgb(0x62864c), dice.between(0.88f, 1.1f)));
}

// A cloud of flat flowers on the skin of a ball, pale where they face the sky.
Mesh blossomCloud(Dice& dice, vec3 centre, float radius, Detail detail) {
    const int flowers = detail == Detail::Close ? 110 : detail == Detail::Near ? 13 : 12;
    // Dividing by the root keeps the covered area steady when the number changes. For a radius of
    // 1 the size is about 0.11 with 110 flowers and 0.46 with 12.
    const float size = radius * (detail == Detail::Close ? 1.15f : 1.6f) / std::sqrt(flowers);
    Mesh cloud;
    for (int i = 0; i < flowers; ++i) {
        // Runs from just under 1 down to just over -0.6, so the underside stays bare and the root
        // in the next line never sees a negative number.
        const float height = 1 - 1.6f * (i + 0.5f) / flowers;
        // Steps of 137.5 degrees, the golden angle, spread the flowers without visible rows. The
        // centre's x turns the pattern, so that neighbouring clouds differ.
        const vec3 out = heading(i * 137.5f + centre.x * 90) * std::sqrt(1 - height * height) + vec3(0, height, 0);
        const float light = glm::clamp(0.46f + 0.45f * height + dice.between(-0.25f, 0.25f), 0.f, 1.f);
        // Two blends that meet at `blossom` when light is 0.5.
        const Color color =
            light < 0.5f ? glm::mix(deepBlossom, blossom, light * 2) : glm::mix(blossom, paleBlossom, light * 2 - 1);
        const Mesh flower = blot({0, 0}, vec2(size * dice.between(0.75f, 1.15f)), 5, withAlpha(color, 0.2f));
        // A close tree is only ever seen from its front, so its flowers turn that way.
        const vec3 towards = detail == Detail::Close ? vec3(0, 0, -1) : out;
        // A blot lies flat and faces up, so this turns its face from +y to the wanted direction.
        // Close trees show their flowers towards -z, which the yaw they are placed with must
        // respect.
        const quat facing = glm::rotation(vec3(0, 1, 0), glm::normalize(towards + dice.within(vec3(0.4f))));
        const vec3 place = centre + out * vec3(1, 0.66f, 1) * radius * dice.between(0.55f, 1.1f);
        append(cloud, transformed(flower, placement(place, facing * turn({0, i * 31.f, 0}))));
    }
    return cloud;
}

} // namespace

Prop pine(Dice& dice, Detail detail) {
    const bool near = detail != Detail::Far;
    const Color bark = rgb(0x5d4134);
    const auto astray = [&] { return dice.within({0.22f, 0.1f, 0.3f}); };
    // The foot does not stray, so the trunk stands where the tree is put.
    const std::vector<vec3> bends{{0, -0.2f, 0},
                                  vec3(0.55f, 1.1f, 0) + astray(),
                                  vec3(0.25f, 2.2f, 0) + astray(),
                                  vec3(1.1f, 3.1f, 0) + astray(),
                                  vec3(1.25f, 4.05f, 0) + astray()};
    Prop tree(limb(spline(bends, near ? 9 : 5), {0.38f, 0.23f, 0.19f, 0.13f, 0.06f}, near ? 5 : 4, bark));
    tree.add(needlePad(dice, bends.back(), 1.0f, detail), Surface::Leaves);

    // Sampled apart from the visible trunk, so the boughs start at the same points at any detail.
    // Tiers use points 4 to 8, and fewer than nine would read past the end.
    const std::vector<vec3> trunk = spline(bends, 11);
    for (int tier = 0; tier < 5; ++tier) {
        const vec3 root = trunk[4 + tier];
        // Each bough is 142 degrees on from the last, so that none hangs right above its
        // neighbour.
        const vec3 way = heading(90 + tier * 142 + dice.between(-20, 20));
        // Boughs get shorter upwards and reach further on the side to which the trunk leans: the
        // lowest is 2.15 long towards +x but would be 1.15 towards -x.
        const vec3 tip = root + way * (1.65f - 0.14f * tier + 0.5f * way.x) + vec3(0, 0.25f, 0);
        tree.add(needlePad(dice, tip, (near ? 0.95f : 1.2f) - 0.04f * tier, detail), Surface::Leaves);
        // A far pine gets a straight spike and no side pad; its main pads are larger to make up
        // for that.
        if (!near) {
            tree.add(faceted(tube({root - vec3(0, 0.2f, 0), tip}, {0.11f, 0}, 3, Ends::Open), bark));
            continue;
        }
        tree.add(limb({root, glm::mix(root, tip, 0.55f) - vec3(0, 0.22f, 0), tip}, {0.11f, 0.04f}, 3, bark));
        // The cross product gives a level step of 0.7 to one side of the bough, and the sign swaps
        // the side from tier to tier.
        const vec3 aside = glm::cross(way, vec3(0, tier % 2 ? 0.7f : -0.7f, 0));
        tree.add(needlePad(dice, tip + aside - way * 0.3f + vec3(0, 0.2f, 0), 0.66f,
                           detail == Detail::Close ? detail : Detail::Far),
                 Surface::Leaves);
    }
    return tree;
}

Prop cherry(Dice& dice, Detail detail) {
    const bool near = detail != Detail::Far;
    const Color bark = rgb(0x4b3533);
    const vec3 fork = vec3(0.15f, 1.35f, 0) + dice.within({0.2f, 0.1f, 0.2f});
    Prop tree(limb({{0, -0.1f, 0}, {-0.08f, 0.5f, 0.05f}, fork}, {0.42f, 0.26f, 0.24f}, 5, bark));
    // Draws from the dice at each call, so the order of the puffs matters. A close tree has 16
    // puffs with 1760 flowers, a near one 11 with 143, and a far one 6 with 72.
    const auto addPuff = [&](vec3 centre, float radius) {
        tree.add(blossomCloud(dice, centre, radius, detail), Surface::Blossom);
    };

    addPuff(fork + vec3(0, 2.3f, 0), near ? 1.1f : 1.3f);
    // Five boughs 72 degrees apart, each up to 18 astray, so neighbours keep at least 36 degrees
    // between them.
    for (int bough = 0; bough < 5; ++bough) {
        const vec3 way = heading(bough * 72 + dice.between(-18, 18));
        const vec3 tip = fork + way * dice.between(1.5f, 2) + vec3(0, dice.between(1, 1.7f), 0);
        tree.add(
            limb({fork - vec3(0, 0.15f, 0), glm::mix(fork, tip, 0.5f) + way * 0.2f, tip}, {0.17f, 0.05f}, 3, bark));
        addPuff(tip, near ? 0.9f : 1.05f);
        if (!near) continue;
        if (detail == Detail::Close) addPuff(tip - way * 0.75f + vec3(0, 0.6f, 0), 0.72f);
        addPuff(tip + way * 0.4f + glm::cross(way, vec3(0, 0.75f, 0)) - vec3(0, 0.35f, 0), 0.62f);
    }
    return tree;
}

Mesh cedar(Color color) {
    Mesh tree;
    // Three stacked cones with tops at 0.6, 0.8 and 1, so the scale it is placed with is its
    // height. Each is turned by 36 degrees, half a side, to set its corners over the flats of the
    // one below.
    for (const float tier : {0.f, 1.f, 2.f})
        append(tree, rotated(turned({{0.27f - 0.065f * tier, 0.3f * tier}, {0, 0.6f + 0.2f * tier}}, 5,
                                    shade(color, 0.86f + 0.09f * tier)),
                             {0, 36 * tier, 0}));
    return tree;
}

Prop shrub(Dice& dice, Color color) {
    const Mesh dome = roughened(lathe({{0.62f, 0}, {0.72f, 0.25f}, {0.5f, 0.58f}, {0, 0.72f}}, 7, Ends::Open),
                                dice.within(vec3(0.08f)));
    return {foliage(dome, shade(color, 0.5f), shade(color, 1.12f)), Surface::Leaves};
}

Prop grassTuft(Dice& dice, Color color) {
    Mesh tuft;
    for (int blade = 0; blade < 7; ++blade) {
        const vec3 way = heading(blade * 51 + dice.between(-20, 20)), across = glm::cross(way, vec3(0, 0.05f, 0));
        const vec3 tip = way * dice.between(0.15f, 0.45f) + vec3(0.12f, dice.between(0.4f, 0.75f), 0);
        const vec3 up{0, 1, 0};
        // The second triangle is the first one reversed, so the blade shows from both sides. All
        // normals point up, which lights both faces like the ground around them.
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
            // Leaves go straight into the mesh of one surface, which saves a prop for every
            // triangle.
            addTriangle(grove.parts[Surface::Cloth], root, glm::mix(root, tip, 0.4f) + vec3(0, 0.2f, 0), tip,
                        rgb(0x6c9a68, 0.3f));
        }
    }
    return grove;
}

Prop flecks(Dice& dice, float radius, int count, float size, Color color) {
    Mesh strewn;
    for (int i = 0; i < count; ++i) {
        // The root spreads the flecks evenly over the disc; without it they would crowd in the
        // middle. A draw of 0.25 lands at half the radius, which encloses a quarter of the area.
        const vec3 place = heading(dice.between(0, 360)) * radius * std::sqrt(dice.between(0, 1));
        const Mesh fleck =
            patch({{-0.5f, -0.3f}, {0.1f, 0.45f}, {0.55f, -0.2f}}, shade(color, dice.between(0.92f, 1.08f)), 5);
        // The height is not scaled, so a fleck keeps the lift of its layer whatever its size.
        append(strewn, transformed(fleck, placement(place, turn({0, i * 47.f, 0}),
                                                    vec3(size, 1, size) * vec3(dice.between(0.5f, 1), 1, 0.8f))));
    }
    return {strewn, Surface::Ground};
}

} // namespace art::places
