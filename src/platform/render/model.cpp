/*
 * Builds scene objects from a model's nodes and reads the notes attached to them. build() makes a
 * root and leaves the rest to buildUnder(), which first creates the objects in node order and then
 * gives them their meshes. Notes become an Extras component, read through noteOf().
 */
#include "platform/render/model.h"

#include "platform/core/scene_object.h"
#include "platform/render/mesh_view.h"
#include "platform/render/point_light.h"

#include <fmt/format.h>

namespace kestrava {
namespace {

template <class Kind>
Kind noteOf(const Extras::Values& values, std::string_view name) {
    const auto found = values.find(name);
    const Kind* note = found == values.end() ? nullptr : std::get_if<Kind>(&found->second);
    return note ? *note : Kind{};
}

void addExtras(SceneObject& object, const Extras::Values& values) {
    constexpr float usualRange = 6;
    const Ref<Extras> extras = object.add<Extras>(values);
    // Notes of light {1, 0.8, 0.5} without a range make a light that reaches 6 metres; fewer than
    // three numbers make none.
    if (const auto light = extras->numbers("light"); light.size() >= 3)
        object.add<PointLight>(vec3(light[0], light[1], light[2]), extras->number("range", usualRange));
}

} // namespace

std::string Extras::text(std::string_view name) const {
    return noteOf<std::string>(values, name);
}

std::vector<float> Extras::numbers(std::string_view name) const {
    return noteOf<std::vector<float>>(values, name);
}

float Extras::number(std::string_view name, float fallback) const {
    const std::vector<float> found = numbers(name);
    // A list such as {2, 3} is not a single number, so it gives the fallback.
    return found.size() == 1 ? found.front() : fallback;
}

void Model::buildUnder(SceneObject& root) const {
    std::vector<Ref<SceneObject>> objects;
    for (const ModelNode& node : nodes) {
        // The parent's object must exist by now, which is why nodes have to come after their
        // parents.
        SceneObject& object =
            *objects.emplace_back((node.parent < 0 ? root : *objects[node.parent]).addChild(node.name));
        object.layer = root.layer;
        object.setLocalPosition(node.pose.position);
        object.setLocalRotation(node.pose.rotation);
        object.setLocalScale(node.pose.scale);
        if (!node.extras.empty()) addExtras(object, node.extras);
    }
    // A bone may be a later node than the mesh it moves, so meshes wait until all objects exist.
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        if (nodes[index].levels.empty()) continue;
        const Ref<MeshView> view = objects[index]->add<MeshView>();
        view->levels = nodes[index].levels;
        for (const int bone : nodes[index].bones) view->bones.push_back(objects[bone]);
    }
}

Ref<SceneObject> Model::build(Ref<SceneObject> parent) const {
    const Ref<SceneObject> root = SceneObject::create(name, parent);
    if (parent) root->layer = parent->layer;
    buildUnder(*root);
    return root;
}

SharedAnimation Model::clip(std::string_view clipName) const {
    for (const SharedAnimation& candidate : clips)
        if (candidate->name == clipName) return candidate;
    throw AssetError(fmt::format("the model {} has no clip \"{}\"", name, clipName));
}

} // namespace kestrava
