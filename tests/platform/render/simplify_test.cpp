/*
 * Checks that simplifying brings a mesh down to a share of its triangles while its extent, bone
 * bindings and material survive, and that repeated halving ends in an empty mesh.
 */
#include "platform/render/simplify.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace kestrava {
namespace {

// A skinned hill in which no two triangles share a vertex, as in flat-shaded art: every edge is a seam.
Mesh facetedHill() {
    constexpr int cells = 16;
    MeshPart part{.material = {.doubleSided = true}};
    for (int cell = 0; cell < cells * cells; ++cell) {
        for (const int corner : {0, 2, 3, 0, 3, 1}) {
            const int column = cell % cells + corner % 2, row = cell / cells + corner / 2;
            const float x = float(column) / cells, z = float(row) / cells;
            // Taken before the push, the vertex count is the new vertex's own index, so the 16 *
            // 16 * 6 = 1536 corners stay unshared.
            part.indices.push_back(part.vertices.size());
            part.vertices.push_back(
                {.position = {x, std::sin(3 * x) * std::sin(3 * z), z}, .bones = {x > 0.5f, 0, 0, 0}});
        }
    }
    return Mesh({part}, {glm::mat4(1), glm::mat4(1)});
}

TEST(Simplify, ReachesTheShareAndKeepsShapeSkinAndMaterial) {
    const Mesh hill = facetedHill();
    for (const float share : {1.f, 0.5f, 0.2f}) {
        const SharedMesh simpler = simplify(hill, share);
        EXPECT_LE(simpler->triangleCount(), hill.triangleCount() * share);
        EXPECT_GT(simpler->triangleCount(), hill.triangleCount() * share * 0.7f);
        EXPECT_LT(glm::distance(simpler->bounds().size(), hill.bounds().size()), 0.1f);
        EXPECT_EQ(simpler->meshToBone().size(), 2u);
        EXPECT_TRUE(simpler->parts()[0].material.doubleSided);
        // The bone changes at x = 0.5, so a vertex moved across that line with its old bone would
        // fail here.
        for (const Vertex& vertex : simpler->parts()[0].vertices) EXPECT_EQ(vertex.bones.x, vertex.position.x > 0.5f);
    }
}

TEST(Simplify, CanBeRepeatedUntilNothingIsLeft) {
    SharedMesh mesh = simplify(facetedHill(), 0.5f);
    // With the first call this makes 13 halvings; 512 triangles halved ten times leave less than
    // one, so the last rounds also run on an empty mesh.
    for (int round = 0; round < 12; ++round) mesh = simplify(*mesh, 0.5f);
    EXPECT_EQ(mesh->triangleCount(), 0u);
}

} // namespace
} // namespace kestrava
