/*
 * Bakes a model, as it stands at one moment, into a single mesh. nodePlacements samples the clip
 * for each node and chains the matrices down the tree, which needs parents to stand before their
 * children. addSnapshot then moves each visible node's vertices, by the node's own matrix or by a
 * blend of its joints' matrices.
 */
#include "kit/snapshot.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <stdexcept>

namespace art {
namespace {

vec3 between(vec3 from, vec3 to, float share) {
    return glm::mix(from, to, share);
}

quat between(quat from, quat to, float share) {
    return glm::slerp(from, to, share);
}

template <typename Value>
Value sampled(const std::vector<Value>& keys, const std::vector<float>& times, float time, Value rest) {
    if (keys.empty()) return rest;
    // Finds the first key later than `time`. With times 0, 1 and 3, time 2 gives next = 2 and a
    // share of (2 - 1) / (3 - 1) = 0.5.
    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return keys.front();
    // Compared with the number of keys and not of times, so a track with a single key holds it
    // through a clip of many times.
    if (next >= keys.size()) return keys.back();
    return between(keys[next - 1], keys[next], (time - times[next - 1]) / (times[next] - times[next - 1]));
}

mat4 localPlacement(const Node& node, const Clip* clip, float time) {
    vec3 position = node.position, scale = node.scale;
    quat rotation = node.rotation;
    // Without a clip, or without a track for this node, the rest pose stands.
    if (clip)
        if (const auto track = std::ranges::find(clip->tracks, node.name, &Track::node); track != clip->tracks.end()) {
            position = sampled(track->positions, clip->times, time, position);
            rotation = sampled(track->rotations, clip->times, time, rotation);
            scale = sampled(track->scales, clip->times, time, scale);
        }
    return glm::translate(mat4(1), position) * glm::mat4_cast(rotation) * glm::scale(mat4(1), scale);
}

bool isShown(const Model& model, int index, const Moment& moment) {
    if (index < 0) return true;
    const Node& node = model.nodes[index];
    const auto suffix = node.name.rfind("_LOD");
    // A name ending in _LOD1 shows only at detail 1, and a name without the suffix at every
    // detail.
    if (suffix != std::string::npos && node.name.substr(suffix + 4) != std::to_string(moment.detail)) return false;
    // Asking the parent in turn means that hiding a node hides everything below it.
    return std::ranges::count(moment.hidden, node.name) == 0 && isShown(model, node.parent, moment);
}

} // namespace

std::vector<mat4> nodePlacements(const Model& model, const Clip* clip, float time) {
    std::vector<mat4> placements;
    for (const Node& node : model.nodes) {
        const mat4 local = localPlacement(node, clip, time);
        placements.push_back(node.parent < 0 ? local : placements[node.parent] * local);
    }
    return placements;
}

mat4 nodePlacement(const Model& model, std::string_view name, const Moment& moment) {
    const auto node = std::ranges::find(model.nodes, name, &Node::name);
    if (node == model.nodes.end()) throw std::runtime_error("The model has no node named " + std::string(name));
    return nodePlacements(model, moment.clip, moment.time)[node - model.nodes.begin()];
}

void addSnapshot(Mesh& scene, const Model& model, const Moment& moment, const mat4& placement) {
    const auto rest = nodePlacements(model);
    const auto posed = nodePlacements(model, moment.clip, moment.time);
    for (int index = 0; index < int(model.nodes.size()); ++index) {
        if (!isShown(model, index, moment)) continue;
        const Node& node = model.nodes[index];
        std::vector<mat4> skin;
        // Skinned vertices are given in model space at rest. The inverse rest matrix takes them
        // into the joint's space and the posed one brings them out again, so a joint still at rest
        // leaves only `placement`.
        for (int joint : node.joints) skin.push_back(placement * posed[joint] * glm::inverse(rest[joint]));

        for (const Primitive& primitive : node.primitives) {
            const auto first = std::uint32_t(scene.vertices.size());
            for (const Vertex& vertex : primitive.mesh.vertices) {
                // A skinned vertex ignores its node's own matrix and starts from zero, summing
                // four weighted joint matrices. The weights have to add up to 1, or the position
                // is scaled along with them.
                mat4 move = skin.empty() ? placement * posed[index] : mat4(0);
                if (!skin.empty())
                    for (int slot = 0; slot < 4; ++slot) move += skin[vertex.joints[slot]] * vertex.weights[slot];
                // The pose is now part of the position, so joints and weights are left at their
                // defaults.
                scene.vertices.push_back(
                    {move * vec4(vertex.position, 1), glm::normalize(glm::mat3(move) * vertex.normal), vertex.color});
            }
            for (std::uint32_t corner : primitive.mesh.indices) scene.indices.push_back(first + corner);
        }
    }
}

Mesh snapshot(const Model& model, const Moment& moment) {
    Mesh scene;
    addSnapshot(scene, model, moment);
    return scene;
}

} // namespace art
