#include "platform/render/gpu_mesh.h"

#include "platform/render/simplify.h"

#include <glm/geometric.hpp>
#include <meshoptimizer.h>

#include <algorithm>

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

void GpuPart::drawSilhouette() {
    if (!hull) makeHull();
    if (coarseCount == 0) return drawHull();
    hull->drawIndices(source->indices.size(), coarseCount);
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
    vertices.resize(meshopt_optimizeVertexFetch(vertices.data(), indices.data(), indices.size(), vertices.data(),
                                                vertices.size(), sizeof(Vertex)));
    hull = upload(vertices, indices);
}

GpuMesh::GpuMesh(const Mesh& mesh) {
    for (const MeshPart& part : mesh.parts()) parts.emplace_back(part, mesh.skinned());
}

} // namespace kestrava
