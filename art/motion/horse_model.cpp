/*
 * Builds the skinned horse in a clan's colours, once in full and once with fewer slices, sides and
 * ornaments, and puts both on one skeleton. Tables of cross-sections are lofted into the trunk,
 * neck, skull, legs and tail; the mane, tack and fringes come from sweeps, sheets and quads. Parts
 * are coloured, given joint weights and appended to the one mesh that the builder gathers. Shapes
 * are written in model space at the rest pose, so moving a rest joint means checking the tables
 * and the weight ramps as well.
 */
#include "kit/shapes.h"
#include "motion/horse.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace art::motion::horse {

namespace {

// A slice through a body part, square to the line that the part follows in the y-z plane.
struct Slice {
    float y, z;
    // `halfWidth` runs along x. `halfDepth` is square to both x and the part's line, so it is
    // upright in the trunk but fore and aft in a leg.
    float halfWidth, halfDepth;
    bool essential = true; // kept in the board's level of detail
};

// Rump to breast.
const std::vector<Slice> trunk{{1.04f, -0.71f, 0.07f, 0.09f},  {1.03f, -0.67f, 0.16f, 0.18f, false},
                               {1.02f, -0.56f, 0.23f, 0.245f}, {1.01f, -0.38f, 0.25f, 0.26f, false},
                               {0.98f, -0.18f, 0.24f, 0.25f},  {0.97f, 0.04f, 0.25f, 0.27f, false},
                               {0.99f, 0.28f, 0.235f, 0.29f},  {1.0f, 0.44f, 0.21f, 0.26f, false},
                               {1.0f, 0.55f, 0.16f, 0.19f},    {1.0f, 0.61f, 0.06f, 0.09f}};
// The first slice lies inside the trunk, so the two meshes overlap and need no shared vertices at
// the joint.
const std::vector<Slice> neck{{1.04f, 0.36f, 0.17f, 0.24f},
                              {1.22f, 0.44f, 0.135f, 0.2f, false},
                              {1.38f, 0.52f, 0.105f, 0.155f},
                              {1.52f, 0.6f, 0.088f, 0.125f, false},
                              {1.64f, 0.7f, 0.075f, 0.1f}};
const std::vector<Slice> skull{{1.69f, 0.66f, 0.05f, 0.05f},           {1.62f, 0.72f, 0.095f, 0.115f},
                               {1.54f, 0.775f, 0.098f, 0.125f, false}, {1.45f, 0.86f, 0.068f, 0.082f},
                               {1.37f, 0.925f, 0.062f, 0.07f, false},  {1.33f, 0.955f, 0.064f, 0.072f},
                               {1.295f, 0.98f, 0.035f, 0.04f}};
// In the distance four of the eight slices remain: both ends and the ones that hold the outline
// between them.
const std::vector<Slice> foreLeg{{1.08f, 0.38f, 0.08f, 0.12f},           {0.86f, 0.38f, 0.095f, 0.13f, false},
                                 {0.7f, 0.385f, 0.068f, 0.085f},         {0.52f, 0.398f, 0.044f, 0.05f, false},
                                 {0.45f, 0.4f, 0.05f, 0.055f},           {0.37f, 0.395f, 0.034f, 0.038f, false},
                                 {0.19f, 0.383f, 0.033f, 0.037f, false}, {0.13f, 0.38f, 0.042f, 0.046f}};
const std::vector<Slice> hindLeg{{1.12f, -0.46f, 0.08f, 0.14f},          {0.92f, -0.44f, 0.115f, 0.2f},
                                 {0.74f, -0.46f, 0.085f, 0.135f, false}, {0.58f, -0.55f, 0.05f, 0.068f, false},
                                 {0.5f, -0.58f, 0.05f, 0.064f},          {0.41f, -0.568f, 0.036f, 0.042f, false},
                                 {0.19f, -0.53f, 0.034f, 0.039f, false}, {0.13f, -0.52f, 0.042f, 0.047f}};
// The last slice has no size, which draws the tail to a point.
const std::vector<Slice> tail{{1.17f, -0.63f, 0.03f, 0.03f},        {1.16f, -0.74f, 0.05f, 0.05f},
                              {1.04f, -0.8f, 0.07f, 0.065f, false}, {0.82f, -0.8f, 0.085f, 0.075f},
                              {0.6f, -0.78f, 0.06f, 0.05f, false},  {0.42f, -0.79f, 0, 0}};

// Binds every vertex to `first`, giving way to `second` by the share that its place says.
Mesh bound(Mesh mesh, int first, int second = Root, const std::function<float(vec3)>& share = {}) {
    for (Vertex& vertex : mesh.vertices) {
        // Without a `share` the whole weight goes to `first`. The two weights add up to 1, and
        // `share` must stay within 0 to 1 or one of them turns negative.
        const float weight = share ? share(vertex.position) : 0;
        vertex.joints = {first, second, 0, 0};
        vertex.weights = {1 - weight, weight, 0, 0};
    }
    return mesh;
}

// Shared by the neck and the mane, so that hair and skin at the same place move alike. The ramp
// slants, as z counts too: the neck slice at y 1.22, z 0.44 gives 1.528, about half `Neck`, while
// its lowest at 1.292 stays with `Root`.
Mesh boundToNeck(Mesh mesh) {
    return bound(std::move(mesh), Root, Neck,
                 [](vec3 point) { return glm::smoothstep(1.3f, 1.75f, point.y + 0.7f * point.z); });
}

Mesh pair(Mesh right) {
    append(right, mirroredInX(right));
    return right;
}

class Builder {
public:
    // Keeps a reference to the colours, which must outlive the builder.
    Builder(const ClanColors& clan, bool close) : clan(clan), close(close) {}

    // Call it once per builder: `mesh` is not cleared, so a second call would add every part
    // again.
    Mesh build() {
        append(mesh, bound(painted(through(trunk, close ? 14 : 8), clan.coat), Root));
        append(mesh, boundToNeck(painted(through(neck, close ? 12 : 6), clan.coat)));
        append(mesh, bound(painted(through(tail, close ? 7 : 4), clan.mane), Tail));
        addHead();
        addMane();
        for (int leg = 0; leg < LegCount; ++leg) addLeg(leg);
        addSaddle();
        addFringe(0.08f, 0.645f, 1.17f, 1.03f);
        addFringe(-0.26f, -0.74f, 1.14f, 1.03f);
        return mesh;
    }

private:
    Mesh through(const std::vector<Slice>& all, int sides, Ends ends = Ends::Closed) const {
        std::vector<Ring> rings;
        for (std::size_t index = 0; index < all.size(); ++index) {
            // The neighbours come from the whole table, skipped slices included, so a slice tilts
            // the same way in both levels of detail. At either end the slice stands in for its
            // missing neighbour; a table therefore needs two slices at different places, or the
            // direction has no length to normalize.
            const Slice &slice = all[index], &before = all[index ? index - 1 : 0],
                        &after = all[std::min(index + 1, all.size() - 1)];
            if (!close && !slice.essential) continue;
            // The trunk is recognised by its address, so a copy of the table would not count. Its
            // slices all stand upright, whatever the rise and fall of their centres.
            const vec3 along =
                &all == &trunk ? forward : glm::normalize(vec3(0, after.y - before.y, after.z - before.z));
            Ring& ring = rings.emplace_back(ellipse(vec3(0), {slice.halfWidth, slice.halfDepth}, sides));
            // The ellipse's z becomes the slice's depth: a line running forward turns it upwards,
            // a line running down turns it forward.
            for (vec3& point : ring) point = vec3(point.x, slice.y, slice.z) + glm::cross(along, rightward) * point.z;
        }
        return loft(rings, ends);
    }

    void addHead() {
        Mesh head = painted(through(skull, close ? 12 : 6), [&](const Vertex& vertex) {
            // A narrow stripe on the upward-facing front of the skull. The muzzle's colour is
            // tested first and wins where both apply.
            const bool blaze =
                std::abs(vertex.position.x) < 0.01f && vertex.normal.y > 0.3f && vertex.position.y < 1.7f;
            return vertex.position.z > 0.95f && vertex.position.y < 1.38f ? shade(clan.mane, 0.8f)
                   : blaze                                                ? palette::paper
                                                                          : clan.coat;
        });
        append(head, pair(painted(tube({{0.055f, 1.69f, 0.69f}, {0.07f, 1.76f, 0.7f}, {0.075f, 1.84f, 0.72f}},
                                       {0.024f, 0.03f, 0}, close ? 5 : 3, Ends::Open),
                                  clan.coat)));
        append(head, painted(tube({{0, 1.74f, 0.68f}, {0, 1.72f, 0.79f}, {0, 1.6f, 0.87f}}, {0.03f, 0.045f, 0},
                                  close ? 5 : 3),
                             clan.mane));
        // A band of two slices, a little wider than the skull there (0.076 against 0.068), so that
        // it lies outside the skin.
        append(head, painted(through({{1.435f, 0.872f, 0.076f, 0.09f}, {1.405f, 0.897f, 0.074f, 0.086f}},
                                     close ? 12 : 6, Ends::Open),
                             clan.cord));
        if (close) {
            append(head, pair(moved(painted(ellipsoid(vec3(0.019f)), lacquered(0x0c0a08)), {0.079f, 1.595f, 0.808f})));
            append(head, pair(moved(painted(ellipsoid(vec3(0.015f), 6, 4), palette::ink), {0.036f, 1.345f, 0.995f})));
            append(head,
                   painted(through({{1.635f, 0.708f, 0.098f, 0.116f}, {1.61f, 0.728f, 0.104f, 0.124f}}, 12, Ends::Open),
                           clan.cord));
            append(head, pair(painted(
                             tube({{0.1f, 1.62f, 0.72f}, {0.1f, 1.53f, 0.785f}, {0.074f, 1.41f, 0.89f}}, {0.011f}, 4),
                             clan.cord)));
            // These sit where the reins begin, close to the first point of their spline below.
            append(head,
                   pair(moved(painted(ellipsoid({0.012f, 0.028f, 0.028f}), clan.metal), {0.076f, 1.405f, 0.885f})));
        }
        append(mesh, bound(head, Head));
        const Mesh rein =
            tube(spline({{0.075f, 1.39f, 0.88f}, {0.15f, 1.27f, 0.6f}, {0.13f, 1.33f, 0.35f}, {0.02f, 1.43f, 0.22f}},
                        close ? 9 : 3),
                 {0.011f}, 3, Ends::Open);
        // The reins follow the head at the bit and the body at the rider's end, stretching in
        // between. At z 0.6 the ramp is 0.35 / 0.63 of the way up, which gives `Head` a share of
        // about 0.58.
        append(mesh, bound(pair(painted(rein, clan.cord)), Root, Head,
                           [](vec3 point) { return glm::smoothstep(0.25f, 0.88f, point.z); }));
    }

    void addMane() {
        const auto crest =
            spline({{0, 1.27f, 0.22f}, {0, 1.43f, 0.355f}, {0, 1.6f, 0.49f}, {0, 1.73f, 0.66f}}, close ? 15 : 4);
        std::vector<float> tufts;
        // One scale for each crest point. Close up they run 0.4, 1.25, 0.9, 1.25 and so on, which
        // makes the ragged edge; far off they stay at 0.9 after the thin start.
        for (std::size_t index = 0; index < crest.size(); ++index)
            tufts.push_back(index == 0 ? 0.4f : close && index % 2 ? 1.25f : 0.9f);
        append(mesh,
               boundToNeck(painted(flatShaded(sweep({{0, 0.07f}, {0.075f, -0.06f}, {-0.075f, -0.06f}}, crest, tufts)),
                                   clan.mane)));
    }

    // Relies on a leg's joints being numbered in a row (upper leg, knee, hoof) and on both fore
    // legs coming before `RightHind`.
    void addLeg(int leg) {
        const int joint = jointOf(leg);
        const Pose rest = restPose(skeleton());
        const vec3 hoof = rest[joint + 2].position;
        const float knee = rest[joint + 1].position.y;
        // The tables hold y and z in place but are centred on x = 0, so the limb moves sideways
        // only.
        Mesh limb = painted(
            moved(through(leg < RightHind ? foreLeg : hindLeg, close ? 8 : 5, close ? Ends::Closed : Ends::Open),
                  {hoof.x, 0, 0}),
            [&](const Vertex& vertex) {
                return glm::mix(clan.mane, clan.coat, glm::smoothstep(0.2f, 0.62f, vertex.position.y));
            });
        for (Vertex& vertex : limb.vertices) {
            // The trunk's ramp starts at 0.7 and the knee's ends 0.08 above the knee. As long as
            // they do not overlap, the middle weight below cannot turn negative. At y 0.9, above
            // the knee's ramp, the limb is half `Root` and half upper leg.
            const float trunkShare = glm::smoothstep(0.7f, 1.1f, vertex.position.y);
            const float lowerShare = 1 - glm::smoothstep(knee - 0.08f, knee + 0.08f, vertex.position.y);
            vertex.joints = {Root, joint, joint + 1, 0};
            vertex.weights = {trunkShare, 1 - trunkShare - lowerShare, lowerShare, 0};
        }
        append(mesh, limb);
        const Mesh horn = close ? lathe({{0.066f, 0}, {0.052f, 0.07f}, {0.04f, 0.09f}, {0.044f, 0.15f}}, 8)
                                : lathe({{0.068f, 0}, {0.04f, 0.15f}}, 5);
        // The hoof is rigid on its own joint, while the limb's lower end follows the knee. The
        // limb reaches down to 0.13 and the horn up to 0.15, so the overlap covers the change.
        append(mesh, bound(painted(moved(horn, {hoof.x, 0, hoof.z + 0.008f}), rgb(0x3a332c)), joint + 2));
    }

    void addSaddle() {
        // The cloth lies over the back and hangs down both flanks.
        const int across = close ? 12 : 6;
        Mesh tack = paintedByFace(
            sheet(close ? 8 : 1, across,
                  [](float u, float v) {
                      // The cloth spans 105 degrees to either side of the spine. In the middle it
                      // lies at y 1.29; at an edge x is 0.27 and y 0.79, of which the last term
                      // takes 0.1. Its exponent must stay a whole even number, because 2v - 1 is
                      // negative on one half.
                      const float angle = glm::radians(210.f) * (v - 0.5f);
                      return vec3(0.278f * std::sin(angle),
                                  0.975f + 0.315f * std::cos(angle) - 0.1f * std::pow(2 * v - 1, 4.f),
                                  -0.3f + 0.54f * u);
                  }),
            [&](vec3 centre, vec3) {
                // A metal border. The cloth's middle is at z -0.03, and of eight rows 0.0675 long
                // only the outermost, centred 0.236 away, pass 0.2.
                return close && (centre.y < 0.9f || std::abs(centre.z + 0.03f) > 0.2f) ? clan.metal : clan.lacquer;
            });
        for (const float z : {0.2f, -0.25f}) {
            const auto arch =
                spline({{-0.19f, 1.18f, z}, {-0.11f, 1.35f, z}, {0, 1.4f, z}, {0.11f, 1.35f, z}, {0.19f, 1.18f, z}},
                       close ? 11 : 5);
            // Drops z from the arch, so the extruded plate has to be moved back to it; the tube
            // follows the arch itself and needs no move.
            std::vector<vec2> outline(arch.begin(), arch.end());
            append(tack, moved(painted(extrude(outline, 0.04f), lacquered(0x1c1714)), {0, 0, z}));
            if (close) append(tack, painted(tube(arch, {0.022f}, 4), clan.metal));
        }
        append(tack,
               pair(painted(box({0.12f, 0.035f, 0.28f}, stirrup + vec3(0, -0.015f, 0.05f)), lacquered(0x1c1714))));
        if (close)
            append(tack, pair(painted(tube(spline({stirrup + vec3(0, 0, 0.19f),
                                                   stirrup + vec3(-0.01f, 0.12f, 0.17f),
                                                   {0.285f, 0.95f, 0.14f},
                                                   {0.2f, 1.21f, 0.08f}},
                                                  8),
                                           {0.014f}, 4),
                                      clan.metal)));
        append(mesh, bound(tack, Root));
    }

    // A thick fringe on a strap, from the saddle round the breast or the rump.
    void addFringe(float fromZ, float endZ, float fromY, float endY) {
        const int tassels = close ? 30 : 8;
        const auto strap = [&](float index) {
            // Half a turn from the right flank (x 0.262) round the end to the left. With 8
            // tassels, index 4 is the middle: x 0, at `endY` and `endZ`.
            const float angle = fullTurn / 2 * index / tassels;
            // Rounding can leave the sine just below zero at the last index, and a fractional
            // power of that is not a number. Powers below 1 make the curve squarer than an
            // ellipse.
            const float out = std::pow(std::max(0.f, std::sin(angle)), 0.8f);
            const float side = std::copysign(std::pow(std::abs(std::cos(angle)), 0.6f), std::cos(angle));
            return vec3(0.262f * side, glm::mix(fromY, endY, out), glm::mix(fromZ, endZ, out));
        };
        Mesh fringe;
        for (int index = 0; index < tassels; ++index) {
            const vec3 first = strap(index), second = strap(index + 1);
            const auto below = [](vec3 point, float drop) {
                // Flares outwards with the drop, up to a limit: 0.22 down, a point at x 0.262
                // moves out by 0.031.
                return point + vec3(point.x * std::min(drop, 0.12f), -drop, 0);
            };
            const float drop = close && index % 2 ? 0.19f : 0.22f;
            addQuad(fringe, first, second, below(second, 0.04f), below(first, 0.04f), clan.metal);
            addQuad(fringe, below(first, 0.04f), below(second, 0.04f), below(second, drop), below(first, drop),
                    shade(clan.cord, index % 2 ? 0.85f : 1));
        }
        // Breast and rump run opposite ways in z, so their quads wind oppositely. The first quad
        // is on the right flank, where an outward normal has a positive x.
        if (fringe.vertices.front().normal.x < 0) fringe = flipped(fringe);
        // Close up, the inside shows as well. The copy is made first, since `fringe` itself is
        // being extended.
        if (close) append(fringe, flipped(Mesh(fringe)));
        append(mesh, bound(fringe, Root));
    }

    const ClanColors& clan;
    bool close;
    Mesh mesh;
};

} // namespace

Model model(const ClanColors& clan) {
    Model horse{skeleton()};
    // Filled before the mesh nodes are added, so it lists the skeleton alone. Each entry equals
    // its index, which lets the vertices name joints by node number.
    std::vector<int> joints(horse.nodes.size());
    std::iota(joints.begin(), joints.end(), 0);
    horse.nodes.push_back({.name = "Horse_LOD0", .primitives = {{Builder(clan, true).build()}}, .joints = joints});
    horse.nodes.push_back({.name = "Horse_LOD1", .primitives = {{Builder(clan, false).build()}}, .joints = joints});
    return horse;
}

} // namespace art::motion::horse
