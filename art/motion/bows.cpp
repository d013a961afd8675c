/*
 * Builds the bow, its string and its arrow. The string is two nodes of unit length, each turned
 * and stretched from a limb's tip to the nock, so a draw changes only node transforms and no mesh.
 * The model takes its rest pose from bowRigging at a draw of 0.
 */
#include "kit/shapes.h"
#include "motion/rig.h"
#include "motion/weapon_shapes.h"
#include "motion/weapons.h"

namespace art::motion {

namespace {

Mesh stave(const Finish& finish, bool close) {
    const float belly = finish.ornament == Ornament::Moon ? -0.09f : -0.035f;
    const std::vector<vec3> path = spline({yumi::lowerTip,
                                           {0, 0.11f, -0.5f},
                                           {0, 0.01f, -0.26f},
                                           {0, 0, 0},
                                           {0, belly, 0.36f},
                                           {0, belly + 0.04f, 0.72f},
                                           {0, 0.12f, 1.02f},
                                           yumi::upperTip},
                                          close ? 28 : 8);
    const bool plain = finish.ornament == Ornament::Plain;
    Mesh mesh = bandedRod(path, {0.012f, 0.023f, 0.023f, 0.02f, 0.012f}, close ? 6 : 3, finish.grip,
                          plain ? rgb(0xc9a86a) : finish.edge);
    if (close) append(mesh, painted(tube({{0, 0, -0.08f}, {0, -0.006f, 0.08f}}, {0.027f}, 8), finish.wrap));
    if (plain) return mesh;

    // Fins that lick forward from both limbs.
    for (const float share : {0.14f, 0.56f, 0.7f, 0.84f}) {
        // Shares are of the path's points, not of its length, and must stay below 1 to index it.
        const vec3 root = path[std::size_t(share * path.size())];
        const vec3 outward{0, 0, root.z > 0 ? 1 : -1};
        const vec3 tip = root + outward * 0.18f - upward * (finish.ornament == Ornament::Flame ? 0.09f : 0.03f);
        // Starts 0.03 inside the limb, so that no gap shows at the root.
        append(mesh, painted(tube({root - outward * 0.03f, tip}, {0.028f, 0}, 3), finish.metal));
    }
    if (close) append(mesh, tassel({0, -0.02f, -0.1f}, finish.wrap));
    return mesh;
}

// From the nock at the origin, along +z.
Mesh arrow() {
    constexpr float length = yumi::arrowLength;
    Mesh mesh = painted(tube({vec3(0), {0, 0, length - 0.07f}}, {0.009f}, 3, Ends::Open), rgb(0xd9c38c));
    // The head begins 0.02 before the shaft's end, which hides the open tube.
    append(mesh, painted(tube({{0, 0, length - 0.09f}, {0, 0, length}}, {0.022f, 0}, 3), polished(0xc8d0d8)));
    for (const float angle : {0.f, 120.f, 240.f}) {
        Mesh vane;
        addTriangle(vane, {0, 0, 0.03f}, {0, 0.045f, 0}, {0, 0, 0.22f},
                    angle == 0 ? palette::vermilion : palette::paper);
        // A single triangle shows from one side only, so a flipped copy backs it.
        append(vane, flipped(Mesh(vane)));
        append(mesh, rotated(vane, {0, 0, angle}));
    }
    return mesh;
}

} // namespace

std::array<Node, 3> bowRigging(float drawn) {
    const vec3 nock = yumi::nock(drawn);
    const auto half = [&](const char* name, vec3 tip) {
        // Forward is aimed at the nock and z is scaled by the distance. The mesh must therefore
        // run from 0 to 1 along z, as the one in bowModel does.
        return Node{.name = name,
                    .position = tip,
                    .rotation = aligning(forward, rightward, nock - tip, rightward),
                    .scale = {1, 1, glm::distance(nock, tip)}};
    };
    return {half("StringUpper", yumi::upperTip), half("StringLower", yumi::lowerTip),
            Node{.name = "NockedArrow", .position = nock, .rotation = turned(0, 90), .scale = vec3(0.001f)}};
}

Model bowModel(const Finish& finish) {
    Model model = modelWithDetails("Bow", stave(finish, true), stave(finish, false));
    for (Node node : bowRigging(0)) {
        const Mesh string = painted(tube({vec3(0), forward}, {0.005f}, 3, Ends::Open), rgb(0xe8dcc0));
        // The name decides the mesh, so it has to match the one given in bowRigging; any other
        // node gets a string.
        node.primitives = {{node.name == "NockedArrow" ? arrow() : string}};
        model.nodes.push_back(node);
    }
    return model;
}

Model arrowModel() {
    // Moved back by its own length, which puts the point of the head at the origin instead of the
    // nock.
    return {.nodes = {{.name = "Arrow", .primitives = {{moved(arrow(), -forward * yumi::arrowLength)}}}}};
}

} // namespace art::motion
