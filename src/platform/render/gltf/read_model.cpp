#include "platform/render/gltf/document.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <optional>

namespace kestrava {
namespace {

constexpr int unread = -1;

LocalPose readPose(const tinygltf::Node& node) {
    LocalPose pose;
    if (node.matrix.size() == 16) {
        vec3 skew;
        vec4 perspective;
        glm::decompose(gltf::mirrored(mat4(glm::make_mat4(node.matrix.data()))), pose.scale, pose.rotation,
                       pose.position, skew, perspective);
    }
    if (node.translation.size() == 3) pose.position = gltf::mirrored(vec3(glm::make_vec3(node.translation.data())));
    if (node.rotation.size() == 4) pose.rotation = gltf::mirroredRotation(glm::make_vec4(node.rotation.data()));
    if (node.scale.size() == 3) pose.scale = glm::make_vec3(node.scale.data());
    return pose;
}

// "Body_LOD1" is level 1 of "Body".
std::pair<std::string, std::optional<std::size_t>> splitLevel(const std::string& name) {
    constexpr std::string_view marker = "_LOD";
    const std::size_t place = name.rfind(marker);
    if (place == std::string::npos || place + marker.size() + 1 != name.size() || name.back() < '0' ||
        name.back() > '9')
        return {name, std::nullopt};
    return {name.substr(0, place), name.back() - '0'};
}

class TreeReader {
public:
    explicit TreeReader(const gltf::Document& document) : document(document), places(document.nodes.size(), unread) {}

    std::vector<ModelNode> read() {
        if (!document.scenes.empty())
            for (const int top : document.scenes.at(std::max(document.defaultScene, 0)).nodes) readNode(top, -1);
        for (ModelNode& node : nodes) {
            std::erase(node.levels, nullptr);
            for (int& bone : node.bones) {
                bone = places.at(bone);
                if (bone == unread) throw std::runtime_error("a joint of " + node.name + " is not in the scene");
            }
        }
        return std::move(nodes);
    }

private:
    void readNode(int index, int parent) {
        const tinygltf::Node& source = document.nodes.at(index);
        if (places[index] != unread) throw std::runtime_error("the node " + source.name + " has two parents");

        const auto [name, level] = splitLevel(source.name);
        auto node = std::ranges::find_if(nodes, [&, &name = name](const ModelNode& other) {
            return other.parent == parent && other.name == name && !other.levels.empty();
        });
        if (!level || node == nodes.end()) node = nodes.insert(nodes.end(), {name, parent, readPose(source)});
        places[index] = static_cast<int>(node - nodes.begin());
        node->extras.merge(gltf::readExtras(source.extras));
        if (source.mesh >= 0) addLevel(*node, source, level.value_or(0));

        for (const int child : source.children) readNode(child, places[index]);
    }

    void addLevel(ModelNode& node, const tinygltf::Node& source, std::size_t level) const {
        const std::vector<int> joints = source.skin >= 0 ? document.skins.at(source.skin).joints : std::vector<int>{};
        if (!node.levels.empty() && joints != node.bones)
            throw std::runtime_error("the levels of detail of " + node.name + " differ in their joints");
        node.bones = joints;
        node.levels.resize(std::max(node.levels.size(), level + 1));
        node.levels[level] = gltf::readMesh(document, source);
    }

    const gltf::Document& document;
    std::vector<int> places; // for each of the file's nodes, its place in `nodes`
    std::vector<ModelNode> nodes;
};

} // namespace

Model Model::read(const AssetFile& file) {
    const gltf::Document document = gltf::parse(file.bytes);
    Model model{.name = file.name, .nodes = TreeReader(document).read()};
    for (const tinygltf::Animation& animation : document.animations)
        model.clips.push_back(gltf::readClip(document, animation));
    return model;
}

} // namespace kestrava
