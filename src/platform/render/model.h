// A binary glTF file as an asset: a tree of objects to build, and clips to play on it or on others like it.
//
//     const auto figure = SceneObject::createTemplate("Samurai");
//     Assets::get<Model>("figures/101")->buildUnder(*figure);
#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/assets/assets.h"
#include "platform/core/math.h"
#include "platform/render/mesh.h"

#include <map>
#include <variant>

namespace kestrava {

// What an artist noted on a node. It is a component of each object whose node has any notes.
class Extras : public Component {
public:
    using Values = std::map<std::string, std::variant<std::vector<float>, std::string>, std::less<>>;

    explicit Extras(Values values) : values(std::move(values)) {}

    bool has(std::string_view name) const { return values.contains(name); }
    // A note that is missing, or of another kind, reads as empty, as false or as the fallback.
    std::string text(std::string_view name) const;
    std::vector<float> numbers(std::string_view name) const;
    float number(std::string_view name, float fallback = 0) const;
    bool flag(std::string_view name) const { return number(name) != 0; }

private:
    Values values;
};

struct ModelNode {
    std::string name;
    int parent = -1; // an earlier node, or -1 at the top
    LocalPose pose;
    std::vector<SharedMesh> levels;
    std::vector<int> bones; // nodes
    Extras::Values extras;
};

struct Model {
    static constexpr std::array extensions{".glb"};
    static Model read(const AssetFile& file);

    // Adds the model's top nodes to `root` as children, with a MeshView, Extras and a PointLight where they apply.
    void buildUnder(SceneObject& root) const;
    // The same under a new object, named after the file.
    Ref<SceneObject> build(Ref<SceneObject> parent = {}) const;

    // Throws AssetError when there is none of that name.
    SharedAnimation clip(std::string_view clipName) const;

    std::string name;
    std::vector<ModelNode> nodes;
    std::vector<SharedAnimation> clips;
};

} // namespace kestrava
