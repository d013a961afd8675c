#include "platform/render/mesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace kestrava {
namespace {

void checkIndices(const MeshPart& part) {
    if (part.indices.size() % 3 != 0) throw std::invalid_argument("a mesh has an unfinished triangle");
    if (std::ranges::any_of(part.indices, [&](std::uint32_t index) { return index >= part.vertices.size(); }))
        throw std::invalid_argument("a triangle names a vertex that its mesh does not have");
}

void includeInBones(Vertex& vertex, std::span<Bounds> bones) {
    for (int slot = 0; slot < 4; ++slot) {
        if (vertex.weights[slot] == 0) {
            vertex.bones[slot] = 0; // skinning reads all four
        } else if (vertex.bones[slot] < bones.size()) {
            bones[vertex.bones[slot]].include(vertex.position);
        } else {
            throw std::invalid_argument("a vertex names a bone that its mesh does not have");
        }
    }
}

} // namespace

Mesh::Mesh(std::vector<MeshPart> parts, std::vector<glm::mat4> meshToBone)
    : allParts(std::move(parts)), restMatrices(std::move(meshToBone)), boundsOfBones(restMatrices.size()) {
    if (restMatrices.size() > maxBones)
        throw std::invalid_argument(fmt::format("a mesh has {} bones; the most is {}", restMatrices.size(), maxBones));
    for (MeshPart& part : allParts) {
        checkIndices(part);
        Bounds& bounds = boundsOfParts.emplace_back();
        for (Vertex& vertex : part.vertices) {
            bounds.include(vertex.position, part.material.sway + part.material.swell);
            if (skinned()) includeInBones(vertex, boundsOfBones);
        }
        wholeBounds.include(bounds);
    }
}

std::size_t Mesh::triangleCount() const {
    std::size_t count = 0;
    for (const MeshPart& part : allParts) count += part.indices.size() / 3;
    return count;
}

Bounds Mesh::posedBounds(std::span<const glm::mat4> skin) const {
    if (!skinned()) return wholeBounds.transformed(skin.front());
    Bounds posed;
    for (std::size_t bone = 0; bone < boundsOfBones.size(); ++bone)
        posed.include(boundsOfBones[bone].transformed(skin[bone]));
    return posed;
}

glm::vec3 posedPosition(const Vertex& vertex, std::span<const glm::mat4> skin) {
    glm::vec4 posed{0};
    for (int slot = 0; slot < 4; ++slot)
        posed += skin[vertex.bones[slot]] * glm::vec4(vertex.position, 1) * vertex.weights[slot];
    return posed;
}

} // namespace kestrava
