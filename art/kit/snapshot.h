// A model frozen at one moment of a clip, as a single mesh in model space: what the studio photographs.
#pragma once

#include "kit/model.h"

#include <string_view>

namespace art {

struct Moment {
    const Clip* clip = nullptr; // none: the model at rest. Tracks bind to nodes by name.
    float time = 0;
    int detail = 0;                          // of nodes named X_LOD<n>, the n that is shown
    std::vector<std::string> hidden{"Flag"}; // nodes left out, with all below them
};

// Where every node is in model space, in the order of `model.nodes`.
std::vector<mat4> nodePlacements(const Model& model, const Clip* clip = nullptr, float time = 0);

// Where the node of this name is in model space. Throws if there is none.
mat4 nodePlacement(const Model& model, std::string_view name, const Moment& moment = {});

// Adds the posed, skinned model to `scene`, moved by `placement`.
void addSnapshot(Mesh& scene, const Model& model, const Moment& moment = {}, const mat4& placement = mat4(1));

Mesh snapshot(const Model& model, const Moment& moment = {});

} // namespace art
