// Draws the meshes of a draw list: their shadows, their surfaces and the ink around figures.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gpu_mesh.h"
#include "platform/render/shadow_map.h"
#include "platform/render/shared_cache.h"

#include <map>
#include <memory>

namespace kestrava {

class MeshPainter {
public:
    // Comes first for each list, and changes the bound framebuffer.
    void castShadows(const DrawList& list);
    void drawSolid(const DrawList& list);
    void drawBlended(const DrawList& list);

    void forgetUnused() { meshes.forgetUnused(); }

private:
    void drawSurfaces(const DrawList& list, const MeshDraw& draw, bool blended);
    void drawOutline(const DrawList& list, const MeshDraw& draw);
    // Puts the right program in use, placed for this mesh.
    gl::Program& prepare(unsigned features, const DrawList& list, const MeshDraw& draw, const Material& material);
    void describeView(gl::Program& program, const DrawList& list) const;
    // Poses every skinned part that the list may draw, side by side on several threads, before any is drawn.
    void poseFigures(const DrawList& list);
    PosedPart& slotFor(const MeshDraw& draw, std::size_t part, bool hull);
    // A skinned part's surface or hull in the draw's pose; null for a rigid part.
    const PosedPart* posed(const MeshDraw& draw, std::size_t part, bool hull);

    SharedCache<Mesh, GpuMesh> meshes;
    std::map<unsigned, gl::Program> programs; // by their features
    gl::Program* programInUse = nullptr;
    std::map<std::tuple<const MeshDraw*, std::size_t, bool>, PosedPart*> posedForList;
    std::vector<std::unique_ptr<PosedPart>> posedParts; // kept from list to list, for their buffers
    ShadowMap shadowMap;
    bool shadowsCast = false;
};

} // namespace kestrava
