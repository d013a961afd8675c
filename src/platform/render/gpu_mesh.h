// A mesh's copy on the graphics card.
#pragma once

#include "platform/render/gl.h"
#include "platform/render/mesh.h"

#include <optional>

namespace kestrava {

// Must not outlive the mesh that it was made from, other than to be destroyed.
class GpuPart {
public:
    GpuPart(const MeshPart& part, bool skinned);

    // Whether any vertex asks for a highlight.
    bool glossy() const { return anyGloss; }

    void drawSurface() const;
    // The surface without seams, its normals smoothed, so that it can be swollen without cracking.
    void drawHull();
    // Enough of the hull to cast its shadow, in two sets: the pieces that enclose a volume, whose far sides alone cast
    // the same shadow, and the open ones, which need both sides.
    void drawClosedSilhouette();
    void drawOpenSilhouette();

private:
    void makeHull();
    std::size_t silhouetteStart() const { return coarseCount == 0 ? 0 : source->indices.size(); }
    std::size_t silhouetteSize() const { return coarseCount == 0 ? source->indices.size() : coarseCount; }

    const MeshPart* source;
    bool skinned;
    bool anyGloss;
    gl::VertexArray surface;
    std::optional<gl::VertexArray> hull; // made when first drawn
    std::size_t coarseCount = 0;         // indices, after the hull's own
    std::size_t closedCount = 0;         // indices at the start of the silhouette
};

struct GpuMesh {
    explicit GpuMesh(const Mesh& mesh);

    std::vector<GpuPart> parts;
};

} // namespace kestrava
