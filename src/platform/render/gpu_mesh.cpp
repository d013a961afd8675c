#include "platform/render/gpu_mesh.h"

#include "platform/render/simplify.h"

#include <glm/geometric.hpp>
#include <meshoptimizer.h>

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace kestrava {
namespace {

constexpr float silhouetteTolerance = 0.004f; // any more, and plates and sleeves collapse and leave holes

gl::VertexArray upload(const std::vector<Vertex>& vertices, std::span<const GLuint> indices) {
    gl::VertexArray array(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                           {3, GL_FLOAT, offsetof(Vertex, normal)},
                                           {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), true},
                                           {4, GL_UNSIGNED_BYTE, offsetof(Vertex, bones)},
                                           {4, GL_FLOAT, offsetof(Vertex, weights)}});
    array.setVertices(vertices);
    array.setIndices(indices);
    return array;
}

std::uint64_t edge(GLuint from, GLuint to) {
    return std::uint64_t{from} << 32 | to;
}

// Puts first the triangles of the pieces that enclose a volume: those in which every edge is met once each way. Returns
// how many indices those take.
std::size_t closedPiecesFirst(std::span<GLuint> indices, std::size_t vertexCount) {
    std::vector<GLuint> piece(vertexCount);
    std::iota(piece.begin(), piece.end(), GLuint{0});
    const auto pieceOf = [&](GLuint vertex) {
        while (piece[vertex] != vertex) vertex = piece[vertex] = piece[piece[vertex]];
        return vertex;
    };
    std::unordered_map<std::uint64_t, int> edges;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const GLuint from = indices[first + corner], to = indices[first + (corner + 1) % 3];
            ++edges[edge(from, to)];
            piece[pieceOf(from)] = pieceOf(to);
        }
    }
    std::vector<bool> open(vertexCount);
    for (const auto& [directed, count] : edges) {
        const auto from = static_cast<GLuint>(directed >> 32), to = static_cast<GLuint>(directed);
        const auto back = edges.find(edge(to, from));
        if (count != 1 || back == edges.end() || back->second != 1) open[pieceOf(from)] = true;
    }

    std::vector<GLuint> closed, rest;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        std::vector<GLuint>& into = open[pieceOf(indices[first])] ? rest : closed;
        into.insert(into.end(), indices.begin() + first, indices.begin() + first + 3);
    }
    std::ranges::copy(rest, std::ranges::copy(closed, indices.begin()).out);
    return closed.size();
}

} // namespace

GpuPart::GpuPart(const MeshPart& part, bool skinned)
    : source(&part),
      skinned(skinned),
      anyGloss(std::ranges::any_of(part.vertices, [](const Vertex& vertex) { return vertex.color.a < 255; })),
      surface(upload(part.vertices, part.indices)) {}

void GpuPart::drawSurface() const {
    surface.drawIndices(0, source->indices.size());
}

void GpuPart::drawHull() {
    if (!hull) makeHull();
    hull->drawIndices(0, source->indices.size());
}

void GpuPart::drawClosedSilhouette() {
    if (!hull) makeHull();
    if (closedCount > 0) hull->drawIndices(silhouetteStart(), closedCount);
}

void GpuPart::drawOpenSilhouette() {
    if (!hull) makeHull();
    if (closedCount < silhouetteSize())
        hull->drawIndices(silhouetteStart() + closedCount, silhouetteSize() - closedCount);
}

void GpuPart::makeHull() {
    std::vector<GLuint> indices = weldedIndices(*source);
    std::vector<Vertex> vertices = source->vertices;
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (std::size_t corner = 0; corner < indices.size(); ++corner)
        vertices[indices[corner]].normal += source->vertices[source->indices[corner]].normal;

    // Scenery shades itself, so its shadow has to match it exactly; figures do not.
    if (skinned) {
        const std::vector<GLuint> coarse = coarseIndices(*source, silhouetteTolerance);
        indices.insert(indices.end(), coarse.begin(), coarse.end());
        coarseCount = coarse.size();
    }
    closedCount = closedPiecesFirst(std::span(indices).subspan(silhouetteStart(), silhouetteSize()), vertices.size());
    vertices.resize(meshopt_optimizeVertexFetch(vertices.data(), indices.data(), indices.size(), vertices.data(),
                                                vertices.size(), sizeof(Vertex)));
    hull = upload(vertices, indices);
}

GpuMesh::GpuMesh(const Mesh& mesh) {
    for (const MeshPart& part : mesh.parts()) parts.emplace_back(part, mesh.skinned());
}

} // namespace kestrava
