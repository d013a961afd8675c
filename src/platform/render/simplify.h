// Reduces a mesh to fewer triangles.
#pragma once

#include "platform/render/mesh.h"

namespace kestrava {

// The same shape in at most `share` (0 to 1) of the triangles. Materials, colours and skin weights are kept.
SharedMesh simplify(const Mesh& mesh, float share);

// The part's triangles with one vertex standing for all those at its position: the bare surface, without the seams
// that colours and hard edges make.
std::vector<std::uint32_t> weldedIndices(const MeshPart& part);

// The bare surface in as few triangles as keep it within `tolerance`, a share of the part's size.
std::vector<std::uint32_t> coarseIndices(const MeshPart& part, float tolerance);

} // namespace kestrava
