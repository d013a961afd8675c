/*
 * Turns a Model into one binary glTF file. Document does its work in the constructor: nodes, with
 * their meshes, materials and skins, and then clips are added to a JSON tree, while their numbers
 * gather in one byte buffer. write then only frames the two as chunks. Nodes are added in the
 * model's order, so a node's index is the same in both, and parents, joints and animation targets
 * rely on that. Each position, rotation and matrix is mirrored in x on its way out, and all of
 * them must be, or parts would no longer fit together.
 */
#include "kit/gltf_writer.h"

#include "kit/mesh.h"

#include <fmt/format.h>
#include <glm/gtc/type_precision.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace art {
namespace {

using nlohmann::json;

// Numbers fixed by glTF; the enumerators go into the JSON as plain integers.
enum ComponentType { unsignedShort = 5123, unsignedInt = 5125, floating = 5126 };
enum Target { noTarget = 0, vertexData = 34962, indexData = 34963 };

vec3 mirrored(vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// In glTF's order: x, y, z, w.
vec4 mirrored(quat rotation) {
    // Mirroring in x keeps a turn about x and reverses turns about y and z: (0, 0.707, 0, 0.707)
    // becomes (0, -0.707, 0, 0.707). glTF demands unit length, hence the normalizing.
    return glm::normalize(vec4(rotation.x, -rotation.y, -rotation.z, rotation.w));
}

template <int length>
json toJson(glm::vec<length, float> vector) {
    return std::vector<float>(&vector[0], &vector[0] + length);
}

// Empty extras would yield null rather than an object, so both callers test for that first.
json toJson(const Extras& extras) {
    json object;
    for (const auto& [name, value] : extras)
        object[name] = std::visit([](const auto& held) { return json(held); }, value);
    return object;
}

// glTF wants each joint named once, no joint where there is no weight, and weights that add up to one.
void tidySkinning(Vertex& vertex, int jointCount) {
    vertex.weights = glm::max(vertex.weights, 0.f);
    // Runs from the last slot to the first so that a slot has received everything from later ones
    // before its own weight is tested. Joints (5, 7, 5, 0) with weights (0.4, 0.3, 0.2, 0) become
    // (5, 7, 0, 0) with (0.6, 0.3, 0, 0), and after the division 0.667 and 0.333.
    for (int slot = 3; slot >= 0; --slot) {
        for (int earlier = 0; earlier < slot; ++earlier)
            if (vertex.joints[earlier] == vertex.joints[slot])
                vertex.weights[earlier] += std::exchange(vertex.weights[slot], 0.f);
        if (vertex.weights[slot] == 0) vertex.joints[slot] = 0;
        // Checked after unused slots are reset to joint 0, so only a joint that carries weight can
        // fail.
        if (vertex.joints[slot] < 0 || vertex.joints[slot] >= jointCount)
            throw std::runtime_error("a vertex names a joint that its node does not have");
    }
    const float total = glm::dot(vertex.weights, vec4(1));
    // Written this way round so that a total that is not a number is refused too.
    if (!(total > 0)) throw std::runtime_error("a skinned vertex has no weight");
    vertex.weights /= total;
}

class Document {
public:
    explicit Document(const Model& model) : model(model) {
        root["asset"] = {{"version", "2.0"}, {"generator", "Kestrava"}};
        root["scene"] = 0;
        for (const Node& node : model.nodes) addNode(node);
        for (const Clip& clip : model.clips) addClip(clip);
        // Comes last, when the buffer has its final length. A model without any data gets no
        // buffer entry at all.
        if (!bytes.empty()) root["buffers"][0]["byteLength"] = bytes.size();
    }

    void write(std::ostream& out) const {
        std::string text = root.dump();
        // Chunks must end on a multiple of four, and JSON is padded with spaces: 101 characters
        // become 104.
        text.resize((text.size() + 3) / 4 * 4, ' ');
        // Copies the value as it lies in memory; glTF wants little-endian, so this relies on a
        // machine of that order.
        const auto word = [&](std::uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); };
        out << "glTF";
        word(2);
        // The 20 is the file's header of 12 bytes and the JSON chunk's of 8. With 104 of text and
        // 600 of data the total is 20 + 104 + 8 + 600 = 732.
        word(20 + text.size() + (bytes.empty() ? 0 : 8 + bytes.size()));
        word(text.size());
        out << "JSON" << text;
        if (bytes.empty()) return;
        word(bytes.size());
        // The zero is sent on its own because printing a literal stops at its first zero.
        out << "BIN" << '\0' << bytes;
    }

private:
    int add(const char* list, json entry) {
        root[list].push_back(std::move(entry));
        return static_cast<int>(root[list].size()) - 1;
    }

    // Returns the index of an equal entry if there is one, so repeated materials and skins
    // collapse into one.
    int addOnce(const char* list, const json& entry) {
        const json& entries = root[list];
        const auto found = std::find(entries.begin(), entries.end(), entry);
        return found == entries.end() ? add(list, entry) : static_cast<int>(std::distance(entries.begin(), found));
    }

    // Equal data is stored once: clips share their times and held poses, levels of detail their skin.
    template <typename Value>
    int addAccessor(const std::vector<Value>& values, const char* type, ComponentType component = floating,
                    Target target = noTarget, json accessor = {}) {
        const std::string data(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(Value));
        accessor.update({{"componentType", component}, {"count", values.size()}, {"type", type}});
        // The key joins the accessor's description, with any min and max, to the raw bytes, so
        // equal bytes of another type or count stay apart. It is made before bufferView is set,
        // since that would differ each time.
        const auto [known, isNew] = accessorOfData.try_emplace(accessor.dump() + data);
        if (!isNew) return known->second;

        json view{{"buffer", 0}, {"byteOffset", bytes.size()}, {"byteLength", data.size()}};
        if (target != noTarget) view["target"] = target;
        bytes += data;
        accessor["bufferView"] = add("bufferViews", view);
        return known->second = add("accessors", accessor);
    }

    void addNode(const Node& node) {
        json entry{{"name", node.name}};
        // Values equal to glTF's defaults are left out. Scale needs no mirroring, as it has no
        // sign to flip along x.
        if (node.position != vec3(0)) entry["translation"] = toJson(mirrored(node.position));
        if (node.rotation != quat(1, 0, 0, 0)) entry["rotation"] = toJson(mirrored(node.rotation));
        if (node.scale != vec3(1)) entry["scale"] = toJson(node.scale);
        if (!node.extras.empty()) entry["extras"] = toJson(node.extras);

        json primitives;
        for (const Primitive& primitive : node.primitives)
            if (Mesh mesh = welded(mirroredInX(primitive.mesh)); !mesh.indices.empty())
                primitives.push_back(primitiveOf(std::move(mesh), primitive.material, node.joints.size()));
        // A node whose meshes all turn out empty is still written, without mesh or skin, so that
        // the indices keep matching.
        if (!primitives.empty()) {
            entry["mesh"] = add("meshes", {{"name", node.name}, {"primitives", primitives}});
            if (!node.joints.empty()) entry["skin"] = addSkin(node.joints);
        }

        const int index = add("nodes", entry);
        // Each parent must precede its children; its entry has to exist already for the line below
        // to append to it.
        if (node.parent >= index) throw std::runtime_error(fmt::format("node {} comes before its parent", node.name));
        (node.parent < 0 ? root["scenes"][0]["nodes"] : root["nodes"][node.parent]["children"]).push_back(index);
    }

    // Takes its own copy of the mesh because tidying changes the vertices. A jointCount of 0 means
    // an unskinned node, whose joints and weights are gathered but not written.
    json primitiveOf(Mesh mesh, const Material& material, int jointCount) {
        std::vector<vec3> positions, normals;
        std::vector<vec4> colors, weights;
        std::vector<glm::u16vec4> joints;
        for (Vertex& vertex : mesh.vertices) {
            if (jointCount > 0) tidySkinning(vertex, jointCount);
            positions.push_back(vertex.position);
            normals.push_back(vertex.normal);
            colors.push_back(glm::clamp(toLinear(vertex.color), 0.f, 1.f));
            joints.emplace_back(vertex.joints);
            weights.push_back(vertex.weights);
        }
        // Taken from the mirrored, welded mesh, so min and max agree with the positions written;
        // glTF requires them for POSITION.
        const Bounds bounds = boundsOf(mesh);
        json attributes;
        attributes["POSITION"] = addAccessor(positions, "VEC3", floating, vertexData,
                                             {{"min", toJson(bounds.low)}, {"max", toJson(bounds.high)}});
        attributes["NORMAL"] = addAccessor(normals, "VEC3", floating, vertexData);
        attributes["COLOR_0"] = addAccessor(colors, "VEC4", floating, vertexData);
        if (jointCount > 0) {
            attributes["JOINTS_0"] = addAccessor(joints, "VEC4", unsignedShort, vertexData);
            attributes["WEIGHTS_0"] = addAccessor(weights, "VEC4", floating, vertexData);
        }
        return {{"attributes", attributes},
                {"indices", addAccessor(mesh.indices, "SCALAR", unsignedInt, indexData)},
                {"material", addMaterial(material)}};
    }

    int addMaterial(const Material& material) {
        // glTF assumes fully metallic when this factor is missing, so 0 is spelled out.
        json entry{{"name", material.name}, {"pbrMetallicRoughness", {{"metallicFactor", 0}}}};
        if (material.doubleSided) entry["doubleSided"] = true;
        if (material.blended) entry["alphaMode"] = "BLEND";
        if (!material.extras.empty()) entry["extras"] = toJson(material.extras);
        return addOnce("materials", entry);
    }

    int addSkin(const std::vector<int>& joints) {
        const mat4 mirror = placement(vec3(0), {1, 0, 0, 0}, {-1, 1, 1});
        const std::vector<mat4> rest = restMatrices(model);
        std::vector<mat4> inverseBinds;
        for (const int joint : joints) {
            // Mirroring on both sides gives the inverse of the mirrored rest matrix. A joint at x
            // 0.2 has an inverse that shifts by -0.2; mirrored, it shifts by 0.2, which undoes the
            // joint's new place at -0.2.
            inverseBinds.push_back(mirror * glm::inverse(rest.at(joint)) * mirror);
            inverseBinds.back()[3][3] = 1; // exactly, as glTF demands
        }
        return addOnce("skins", {{"joints", joints}, {"inverseBindMatrices", addAccessor(inverseBinds, "MAT4")}});
    }

    void addClip(const Clip& clip) {
        // Equal neighbours count as an error as well: 0, 0.5, 0.5 is refused.
        if (clip.times.empty() || std::ranges::adjacent_find(clip.times, std::greater_equal()) != clip.times.end())
            throw std::runtime_error(fmt::format("the times of clip {} do not rise", clip.name));
        json animation{{"name", clip.name}};
        for (const Track& track : clip.tracks) {
            std::vector<vec3> positions;
            for (const vec3& position : track.positions) positions.push_back(mirrored(position));
            std::vector<vec4> rotations;
            for (const quat& rotation : track.rotations) {
                const vec4 key = mirrored(rotation);
                // A quaternion and its negative are the same turn. Taking the sign nearer to the
                // key before makes players blend the short way round.
                rotations.push_back(!rotations.empty() && glm::dot(rotations.back(), key) < 0 ? -key : key);
            }
            addChannel(animation, clip, track, "translation", positions);
            addChannel(animation, clip, track, "rotation", rotations);
            addChannel(animation, clip, track, "scale", track.scales);
        }
        if (!animation.contains("channels")) throw std::runtime_error(fmt::format("clip {} has no keys", clip.name));
        add("animations", animation);
    }

    template <typename Key>
    void addChannel(json& animation, const Clip& clip, const Track& track, const char* path, std::vector<Key> keys) {
        if (keys.empty()) return;
        const auto node = std::ranges::find(model.nodes, track.node, &Node::name);
        // A track may have one key, held throughout, or exactly one for each time. Nodes are found
        // by name, and the first match wins.
        if (node == model.nodes.end() || (keys.size() != 1 && keys.size() != clip.times.size()))
            throw std::runtime_error(fmt::format("clip {} has a bad track for {}", clip.name, track.node));

        std::vector<float> times = clip.times;
        // A single key always passes this test, so it never meets a longer list of times. One key
        // over the times 0, 0.5, 1 and 2 is written as two equal keys at 0 and 2.
        if (times.size() > 1 && std::ranges::count(keys, keys[0]) == std::ssize(keys)) {
            times = {times.front(), times.back()}; // a held key still spans the clip, which keeps its length
            keys = {keys[0], keys[0]};
        }
        const json range{{"min", {times.front()}}, {"max", {times.back()}}};
        // The sampler is pushed right after the channel, so the present count is already its
        // index.
        animation["channels"].push_back({{"sampler", animation["samplers"].size()},
                                         {"target", {{"node", node - model.nodes.begin()}, {"path", path}}}});
        animation["samplers"].push_back({{"input", addAccessor(times, "SCALAR", floating, noTarget, range)},
                                         {"output", addAccessor(keys, Key::length() == 3 ? "VEC3" : "VEC4")}});
    }

    // Only a reference: the model must outlive the Document.
    const Model& model;
    json root;
    std::string bytes; // every element is a multiple of four bytes long, so all stay aligned
    std::map<std::string, int> accessorOfData;
};

} // namespace

void writeGltf(const Model& model, const std::filesystem::path& file) try {
    // The whole document is built before the disk is touched, so a malformed model leaves no
    // folder or file behind.
    const Document document(model);
    // Made absolute first, so that a bare file name still has a parent folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    document.write(out);
    // Flushing here brings a failed open or write to light, which the stream's destructor would
    // keep to itself.
    if (!out.flush()) throw std::runtime_error("it cannot be written");
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

} // namespace art
