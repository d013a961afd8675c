// A mesh's copy on the graphics card.
#pragma once

#include "platform/render/gl.h"
#include "platform/render/mesh.h"

#include <optional>

namespace kestrava {

// A vertex of a skinned part in the world, where its pose puts it.
struct PosedVertex {
    glm::vec3 position;
    glm::vec3 normal; // taken through the same matrices as the position, and not normalized, as the shader expects
};

// Applies the skin matrices to the vertices.
void pose(std::span<const Vertex> vertices, std::span<const glm::mat4> skin, std::vector<PosedVertex>& posed);

// A skinned part's vertices in one pose. A software renderer skins a vertex in a shader far more slowly than the
// processor does, and a figure's surface, ink and shadow would each skin it again.
class PosedPart {
public:
    // Needs no graphics context, so that parts can be posed side by side.
    void pose(std::span<const Vertex> vertices, std::span<const glm::mat4> skin);
    // Then the rest of each vertex, and the triangles, come from `source`, the array that the vertices are those of.
    void upload(const gl::VertexArray& source);
    void drawIndices(std::size_t first, std::size_t count) const;

private:
    gl::Object<glGenVertexArrays, glDeleteVertexArrays> array;
    gl::Buffer buffer;
    std::size_t capacity = 0; // bytes
    std::vector<PosedVertex> posed;
};

// Must not outlive the mesh that it was made from, other than to be destroyed.
class GpuPart {
public:
    GpuPart(const MeshPart& part, bool skinned);

    // Whether any vertex asks for a highlight.
    bool glossy() const { return anyGloss; }

    // A skinned part is drawn from a pose of the surface or of the hull, as the drawing needs; a rigid one with
    // `posed` null. These are the vertices to pose, and the array that they are those of.
    std::pair<std::span<const Vertex>, const gl::VertexArray*> poseSource(bool hull);

    void drawSurface(const PosedPart* posed) const;
    // The surface without seams, its normals smoothed, so that it can be swollen without cracking.
    void drawHull(const PosedPart* posed);
    // Enough of the hull to cast its shadow, in two sets: the pieces that enclose a volume, whose far sides alone cast
    // the same shadow, and the open ones, which need both sides.
    void drawClosedSilhouette(const PosedPart* posed);
    void drawOpenSilhouette(const PosedPart* posed);

private:
    void makeHull();
    void drawHullIndices(const PosedPart* posed, std::size_t first, std::size_t count);
    std::size_t silhouetteStart() const { return coarseCount == 0 ? 0 : source->indices.size(); }
    std::size_t silhouetteSize() const { return coarseCount == 0 ? source->indices.size() : coarseCount; }

    const MeshPart* source;
    bool skinned;
    bool anyGloss;
    gl::VertexArray surface;
    std::optional<gl::VertexArray> hull; // made when first drawn
    std::vector<Vertex> hullVertices;    // kept to be posed, for a skinned part
    std::size_t coarseCount = 0;         // indices, after the hull's own
    std::size_t closedCount = 0;         // indices at the start of the silhouette
};

struct GpuMesh {
    explicit GpuMesh(const Mesh& mesh);

    std::vector<GpuPart> parts;
};

} // namespace kestrava
