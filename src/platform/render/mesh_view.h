// Shows a mesh at its object, or a skinned one wherever its bones are. Culling follows the bones, so a figure is never
// lost by being animated away from its object.
#pragma once

#include "platform/core/enrolled.h"
#include "platform/core/math.h"
#include "platform/render/mesh.h"

#include <optional>

namespace kestrava {

class MeshView : public Enrolled<MeshView> {
public:
    MeshView() = default;
    explicit MeshView(SharedMesh mesh) : levels{std::move(mesh)} {}

    // Levels of detail, finest first, chosen by size on the screen. They all use the same bones.
    std::vector<SharedMesh> levels;
    std::optional<std::size_t> forcedLevel;
    // The level that the last frame showed, so that a tap meets what the player saw; none until one is drawn.
    mutable std::optional<std::size_t> levelShown;
    std::vector<Ref<SceneObject>> bones;
    Color tint{1};
    // Figures have a rim light and an outline, and cast shadows but take none. A mesh that is skinned, or is carried
    // by something with an animator when its first frame comes, becomes one by itself.
    bool figure = false;

    // The finest level; none if there is none.
    SharedMesh mesh() const { return levels.empty() ? nullptr : levels.front(); }
    // Replaces every level.
    void setMesh(SharedMesh mesh) { levels = {std::move(mesh)}; }

    // From the mesh's space to the world: a matrix for each bone, or a single one if the mesh is rigid.
    // posedPosition() applies them to a vertex.
    std::vector<mat4> skinMatrices() const;
    Bounds worldBounds() const;

private:
    void onFirstFrame() override;
};

} // namespace kestrava
