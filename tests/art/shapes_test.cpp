/*
 * Checks the basic solids by their geometry: each must be closed, hold the volume that its formula
 * gives and have normals that agree with its winding. The same three checks run over a table of
 * shapes, some of them given mirrored or in reverse order.
 */
#include "kit/shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace art {
namespace {

// Figures are cut by planes, which needs every edge to be walked once each way.
bool isWatertight(const Mesh& mesh) {
    // Positions are compared without rounding, so corners that meet must have exactly equal
    // coordinates.
    std::map<std::array<float, 6>, int> balance;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const vec3 from = mesh.vertices[mesh.indices[i]].position;
        // The third corner of a triangle leads back to the first: for i = 5 that is 3.
        const vec3 to = mesh.vertices[mesh.indices[i % 3 == 2 ? i - 2 : i + 1]].position;
        ++balance[{from.x, from.y, from.z, to.x, to.y, to.z}];
        --balance[{to.x, to.y, to.z, from.x, from.y, from.z}];
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

TEST(Shapes, AreClosedAndFaceOutwardsWhicheverWayTheyAreGiven) {
    const float pi = glm::pi<float>();
    // An L of area 3 * 1 + 1 * 2 = 5, which makes 10 when extruded by 2.
    const std::vector<vec2> hook{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    // The last number is the exact volume, such as 4/3 pi * 1 * 2 * 3 = 8 pi for the ellipsoid and
    // pi * 3 / 3 = pi for the cone.
    const std::vector<std::tuple<const char*, Mesh, float>> cases{
        {"box", box({1, 2, 3}, {5, 5, 5}), 6},
        {"mirrored box", mirroredInX(box({1, 2, 3})), 6},
        {"ellipsoid", ellipsoid({1, 2, 3}, 64, 48), 8 * pi},
        {"cone", lathe({{1, 0}, {0, 3}}, 64), pi},
        {"cone from its tip", lathe({{0, 3}, {1, 0}}, 64), pi},
        {"upright tube", tube({{0, 0, 0}, {0, 2, 0}}, {1}, 64), 2 * pi},
        {"bent tube", tube(spline({{0, 0, 0}, {5, 0.2f, 0}, {10, 0, 0}}, 9), {1}, 64), 10 * pi},
        {"concave plate", extrude(hook, 2), 10},
        {"concave plate, clockwise", extrude({hook.rbegin(), hook.rend()}, 2), 10},
    };
    for (const auto& [name, mesh, volume] : cases) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(isWatertight(mesh));
        // One percent of play, because round shapes are made of flat sides: a 64-sided circle
        // already lacks about 0.16 percent of its area.
        EXPECT_NEAR(volumeOf(mesh), volume, volume / 100);
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto [a, b, c] = cornersAt(mesh, i);
            // The cross product faces the way the triangle is wound. A triangle without area gives
            // 0 and fails too.
            ASSERT_GT(glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal), 0);
        }
    }
}

} // namespace
} // namespace art
