/*
 * Works out where a mesh stands in the world, with one matrix if rigid or one per bone if skinned,
 * and its bounds from those.
 */
#include "platform/render/mesh_view.h"

#include "platform/animation/animator.h"
#include "platform/core/scene_object.h"

namespace kestrava {

std::vector<mat4> MeshView::skinMatrices() const {
    if (!mesh() || !mesh()->skinned()) return {object().worldMatrix()};
    std::vector<mat4> matrices = mesh()->meshToBone();
    for (std::size_t index = 0; index < matrices.size(); ++index) {
        // Without a bone, the vertices bound to it follow the object itself.
        const SceneObject* bone = index < bones.size() ? bones[index].get() : nullptr;
        matrices[index] = bone ? bone->worldMatrix() * matrices[index] : object().worldMatrix();
    }
    return matrices;
}

Bounds MeshView::worldBounds() const {
    return mesh() ? mesh()->posedBounds(skinMatrices()) : Bounds{};
}

void MeshView::onFirstFrame() {
    if (!bones.empty() || object().getInParents<Animator>()) figure = true;
}

} // namespace kestrava
