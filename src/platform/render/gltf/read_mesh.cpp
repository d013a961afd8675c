#include "platform/render/gltf/document.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <numeric>

namespace kestrava::gltf {
namespace {

Material readMaterial(const tinygltf::Material& source) {
    const Extras::Values values = readExtras(source.extras);
    const auto number = [&](std::string_view name, float fallback = 0) {
        const auto found = values.find(name);
        const auto* list = found == values.end() ? nullptr : std::get_if<std::vector<float>>(&found->second);
        return list && list->size() == 1 ? list->front() : fallback;
    };
    return {.doubleSided = source.doubleSided,
            .blended = source.alphaMode == "BLEND",
            .unlit = number("unlit") != 0,
            .water = values.contains("water"),
            .castsShadow = number("shadow") != 0,
            .glow = number("glow"),
            .fog = number("fog", 1),
            .sway = number("sway"),
            .swell = number("water")};
}

std::vector<Vertex> readVertices(const Document& document, const tinygltf::Primitive& primitive, vec4 baseColor,
                                 bool skinned) {
    if (!primitive.attributes.contains("POSITION") || !primitive.attributes.contains("NORMAL"))
        throw std::runtime_error("a mesh lacks positions or normals");
    const std::vector<vec4> positions = readVectors(document, primitive.attributes.at("POSITION"));
    const auto attribute = [&](const char* name, vec4 fallback) {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return std::vector(positions.size(), fallback);
        std::vector<vec4> values = readVectors(document, found->second);
        if (values.size() != positions.size()) throw std::runtime_error("a mesh's attributes differ in length");
        return values;
    };
    const auto normals = attribute("NORMAL", {});
    const auto colors = attribute("COLOR_0", vec4(1));
    const auto bones = attribute("JOINTS_0", {});
    const auto weights = attribute("WEIGHTS_0", {1, 0, 0, 0});

    std::vector<Vertex> vertices;
    for (std::size_t index = 0; index < positions.size(); ++index) {
        const vec4 color = glm::convertLinearToSRGB(glm::clamp(colors[index] * baseColor, 0.f, 1.f));
        Vertex& vertex = vertices.emplace_back(Vertex{.position = mirrored(vec3(positions[index])),
                                                      .normal = mirrored(vec3(normals[index])),
                                                      .color = glm::u8vec4(glm::round(color * 255.f))});
        const float total = glm::dot(weights[index], vec4(1));
        if (!skinned || total <= 0) continue;
        vertex.bones = glm::clamp(bones[index], 0.f, 255.f);
        vertex.weights = weights[index] / total;
    }
    return vertices;
}

std::vector<std::uint32_t> readIndices(const Document& document, int accessor, std::size_t vertexCount) {
    std::vector<std::uint32_t> indices;
    if (accessor < 0) {
        indices.resize(vertexCount);
        std::iota(indices.begin(), indices.end(), 0);
    } else {
        for (const vec4& index : readVectors(document, accessor))
            indices.push_back(static_cast<std::uint32_t>(glm::clamp(index.x, 0.f, float(vertexCount))));
    }
    // The mirror turned every triangle inside out.
    for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3)
        std::swap(indices[corner + 1], indices[corner + 2]);
    return indices;
}

std::vector<mat4> readMeshToBone(const Document& document, const tinygltf::Skin& skin) {
    std::vector<mat4> matrices(skin.joints.size(), mat4(1));
    if (skin.inverseBindMatrices < 0) return matrices;
    const std::vector<vec4> columns = readVectors(document, skin.inverseBindMatrices);
    if (columns.size() < 4 * matrices.size()) throw std::runtime_error("a skin has fewer matrices than joints");
    for (std::size_t bone = 0; bone < matrices.size(); ++bone)
        matrices[bone] =
            mirrored(mat4(columns[4 * bone], columns[4 * bone + 1], columns[4 * bone + 2], columns[4 * bone + 3]));
    return matrices;
}

} // namespace

SharedMesh readMesh(const Document& document, const tinygltf::Node& node) {
    const bool skinned = node.skin >= 0;
    std::vector<MeshPart> parts;
    for (const tinygltf::Primitive& primitive : document.meshes.at(node.mesh).primitives) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw std::runtime_error("a mesh is not made of triangles");
        MeshPart& part = parts.emplace_back();
        vec4 baseColor{1};
        if (primitive.material >= 0) {
            const tinygltf::Material& material = document.materials.at(primitive.material);
            part.material = readMaterial(material);
            const std::vector<double>& factor = material.pbrMetallicRoughness.baseColorFactor;
            if (factor.size() == 4) baseColor = glm::make_vec4(factor.data());
        }
        part.vertices = readVertices(document, primitive, baseColor, skinned);
        part.indices = readIndices(document, primitive.indices, part.vertices.size());
    }
    return std::make_shared<Mesh>(std::move(parts), skinned ? readMeshToBone(document, document.skins.at(node.skin))
                                                            : std::vector<mat4>{});
}

} // namespace kestrava::gltf
