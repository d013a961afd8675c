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
    // Enough of the hull to cast its shadow.
    void drawSilhouette();

private:
    void makeHull();

    const MeshPart* source;
    bool skinned;
    bool anyGloss;
    gl::VertexArray surface;
    std::optional<gl::VertexArray> hull; // made when first drawn
    std::size_t coarseCount = 0;         // indices, after the hull's own
};

struct GpuMesh {
    explicit GpuMesh(const Mesh& mesh);

    std::vector<GpuPart> parts;
};

} // namespace kestrava
