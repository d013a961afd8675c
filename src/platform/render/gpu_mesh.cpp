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

constexpr gl::Attribute colorAttribute{4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), true};

// Bones and weights are only read to pose the vertices.
gl::VertexArray upload(const std::vector<Vertex>& vertices, std::span<const GLuint> indices) {
    gl::VertexArray array(
        sizeof(Vertex),
        {{3, GL_FLOAT, offsetof(Vertex, position)}, {3, GL_FLOAT, offsetof(Vertex, normal)}, colorAttribute});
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

void pose(std::span<const Vertex> vertices, std::span<const glm::mat4> skin, std::vector<PosedVertex>& posed) {
    posed.resize(vertices.size());
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const Vertex& vertex = vertices[index];
        glm::vec3 position{0}, normal{0};
        for (int slot = 0; slot < 4; ++slot) {
            const float weight = vertex.weights[slot];
            if (weight == 0) continue;
            const glm::mat4& matrix = skin[vertex.bones[slot]];
            const glm::vec3 right(matrix[0]), up(matrix[1]), forward(matrix[2]);
            position += weight * (right * vertex.position.x + up * vertex.position.y + forward * vertex.position.z +
                                  glm::vec3(matrix[3]));
            normal += weight * (right * vertex.normal.x + up * vertex.normal.y + forward * vertex.normal.z);
        }
        posed[index] = {position, normal};
    }
}

void PosedPart::pose(std::span<const Vertex> vertices, std::span<const glm::mat4> skin) {
    kestrava::pose(vertices, skin, posed);
}

void PosedPart::upload(const gl::VertexArray& source) {
    const std::size_t bytes = posed.size() * sizeof(PosedVertex);
    glBindVertexArray(array.id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.id());
    if (bytes > capacity) {
        capacity = bytes;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), posed.data(), GL_STREAM_DRAW);
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), posed.data());
    }
    for (GLuint location : {0u, 1u}) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(
            location, 3, GL_FLOAT, GL_FALSE, sizeof(PosedVertex),
            gl::bufferOffset(location == 0 ? offsetof(PosedVertex, position) : offsetof(PosedVertex, normal)));
    }
    glBindBuffer(GL_ARRAY_BUFFER, source.vertexBuffer());
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, colorAttribute.components, colorAttribute.type, GL_TRUE, sizeof(Vertex),
                          gl::bufferOffset(colorAttribute.offset));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, source.indexBuffer());
}

void PosedPart::drawIndices(std::size_t first, std::size_t count) const {
    glBindVertexArray(array.id());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   gl::bufferOffset(first * sizeof(GLuint)));
}

GpuPart::GpuPart(const MeshPart& part, bool skinned)
    : source(&part),
      skinned(skinned),
      anyGloss(std::ranges::any_of(part.vertices, [](const Vertex& vertex) { return vertex.color.a < 255; })),
      surface(upload(part.vertices, part.indices)) {}

std::pair<std::span<const Vertex>, const gl::VertexArray*> GpuPart::poseSource(bool ofHull) {
    if (!ofHull) return {source->vertices, &surface};
    if (!hull) makeHull();
    return {hullVertices, &*hull};
}

void GpuPart::drawSurface(const PosedPart* posed) const {
    if (posed) return posed->drawIndices(0, source->indices.size());
    surface.drawIndices(0, source->indices.size());
}

void GpuPart::drawHull(const PosedPart* posed) {
    drawHullIndices(posed, 0, source->indices.size());
}

void GpuPart::drawClosedSilhouette(const PosedPart* posed) {
    if (!hull) makeHull();
    if (closedCount > 0) drawHullIndices(posed, silhouetteStart(), closedCount);
}

void GpuPart::drawOpenSilhouette(const PosedPart* posed) {
    if (!hull) makeHull();
    if (closedCount < silhouetteSize())
        drawHullIndices(posed, silhouetteStart() + closedCount, silhouetteSize() - closedCount);
}

void GpuPart::drawHullIndices(const PosedPart* posed, std::size_t first, std::size_t count) {
    if (!hull) makeHull();
    if (posed) return posed->drawIndices(first, count);
    hull->drawIndices(first, count);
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
    if (skinned) hullVertices = std::move(vertices);
}

GpuMesh::GpuMesh(const Mesh& mesh) {
    for (const MeshPart& part : mesh.parts()) parts.emplace_back(part, mesh.skinned());
}

} // namespace kestrava
