/*
 * Reduces triangle lists with meshoptimizer, by edge collapse where that is enough and by a
 * rougher method where it is not. The function simplify builds a new mesh whose parts have their
 * own trimmed vertices, while weldedIndices and coarseIndices return only indices, which still
 * refer to the vertices of the part they were given.
 */
#include "platform/render/simplify.h"

#include <meshoptimizer.h>

#include <algorithm>

namespace kestrava {
namespace {

using Indices = std::vector<std::uint32_t>;

const float* positionsOf(const MeshPart& part) {
    // The part must have at least one vertex. The library steps from one position to the next by
    // the size of a whole Vertex.
    return &part.vertices.front().position.x;
}

Indices collapseEdges(const MeshPart& part, Indices indices, std::size_t targetCount, float tolerance) {
    if (indices.empty()) return indices;
    // The simplifier takes vertices that share a position for a seam even when no triangle uses them.
    Indices packed(part.vertices.size());
    // Numbers the used vertices by first appearance: the triangle 7, 3, 9 becomes 0, 1, 2, and
    // three are used.
    const std::size_t used =
        meshopt_optimizeVertexFetchRemap(packed.data(), indices.data(), indices.size(), packed.size());
    Indices original(used);
    std::vector<glm::vec3> positions(used);
    for (std::uint32_t& index : indices) {
        // Remembers the way back to the part's own numbering. The index itself must be overwritten
        // last, since both tables are filled from its old value.
        original[packed[index]] = index;
        positions[packed[index]] = part.vertices[index].position;
        index = packed[index];
    }
    // The tolerance can stop the collapse early, so the result may exceed targetCount;
    // reducedIndices checks for that.
    indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &positions.front().x, used,
                                    sizeof(glm::vec3), targetCount, tolerance, 0, nullptr));
    for (std::uint32_t& index : indices) index = original[index];
    return indices;
}

// Tries the gentler ways first: seams hold edges in place, and so do many small separate pieces.
Indices reducedIndices(const MeshPart& part, std::size_t targetCount) {
    constexpr float gentle = 0.02f;
    constexpr float unbounded = 1;
    Indices indices = collapseEdges(part, part.indices, targetCount, gentle);
    // Starts again from the whole part, not from the first result. Welding gives up the seams, so
    // vertices at one position all take the attributes of one of them.
    if (indices.size() > targetCount) indices = collapseEdges(part, weldedIndices(part), targetCount, unbounded);
    // The last resort disregards how triangles are connected, so separate pieces no longer hold it
    // back.
    if (indices.size() > targetCount)
        indices.resize(meshopt_simplifySloppy(indices.data(), indices.data(), indices.size(), positionsOf(part),
                                              part.vertices.size(), sizeof(Vertex), targetCount, unbounded, nullptr));
    return indices;
}

} // namespace

SharedMesh simplify(const Mesh& mesh, float share) {
    std::vector<MeshPart> parts = mesh.parts();
    for (MeshPart& part : parts) {
        const std::size_t triangles = part.indices.size() / 3;
        // Rounds down: a quarter of 10 triangles keeps 2, a target of 6 indices.
        const auto kept = static_cast<std::size_t>(static_cast<float>(triangles) * std::clamp(share, 0.f, 1.f));
        part.indices = reducedIndices(part, kept * 3);
        // Drops the vertices that no triangle uses any more and renumbers the indices to match, so
        // it has to follow the reduction.
        part.vertices.resize(meshopt_optimizeVertexFetch(part.vertices.data(), part.indices.data(), part.indices.size(),
                                                         part.vertices.data(), part.vertices.size(), sizeof(Vertex)));
    }
    std::erase_if(parts, [](const MeshPart& part) { return part.indices.empty(); });
    return std::make_shared<Mesh>(std::move(parts), mesh.meshToBone());
}

Indices weldedIndices(const MeshPart& part) {
    Indices welded(part.indices.size());
    // Compares only the position at the start of each stride, so vertices that differ just in
    // colour or normal become one.
    if (!welded.empty())
        meshopt_generateShadowIndexBuffer(welded.data(), part.indices.data(), welded.size(), positionsOf(part),
                                          part.vertices.size(), sizeof(glm::vec3), sizeof(Vertex));
    return welded;
}

Indices coarseIndices(const MeshPart& part, float tolerance) {
    // With a target of 0, the tolerance alone decides where the collapse stops.
    return collapseEdges(part, weldedIndices(part), 0, tolerance);
}

} // namespace kestrava
