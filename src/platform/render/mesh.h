// Triangles with their materials and skin weights. A mesh never changes once made, so that copies of an object, the
// renderer and worker threads can share it: to alter one, make another from its parts.
#pragma once

#include "platform/render/bounds.h"

#include <glm/gtc/type_precision.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace kestrava {

// How a surface is drawn; "Materials" in docs/assets.md explains the members.
struct Material {
    bool doubleSided = false;
    bool blended = false;
    bool unlit = false;
    bool water = false;
    bool castsShadow = false;
    float glow = 0;
    float fog = 1;
    float sway = 0;  // metres
    float swell = 0; // metres, for water
};

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::u8vec4 color{255}; // sRGB; alpha is opacity on a blended material, else where its effect applies
    glm::u8vec4 bones{0};
    glm::vec4 weights{1, 0, 0, 0}; // sum to 1
};

// The triangles of one material. A triangle (a, b, c) faces along cross(b - a, c - a).
struct MeshPart {
    Material material;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

class Mesh {
public:
    static constexpr std::size_t maxBones = 64;

    // `meshToBone` has a matrix for each bone, taken at rest; it is empty for a rigid mesh.
    // Throws std::invalid_argument when an index names no vertex, or a vertex no bone.
    explicit Mesh(std::vector<MeshPart> parts, std::vector<glm::mat4> meshToBone = {});

    const std::vector<MeshPart>& parts() const { return allParts; }
    const std::vector<glm::mat4>& meshToBone() const { return restMatrices; }
    bool skinned() const { return !restMatrices.empty(); }
    std::size_t triangleCount() const;

    // At rest, in the mesh's own space.
    const Bounds& bounds() const { return wholeBounds; }
    const Bounds& partBounds(std::size_t part) const { return boundsOfParts[part]; }
    // A box that holds the mesh in a pose, given as a skin matrix for each bone, or a single one if it is rigid.
    Bounds posedBounds(std::span<const glm::mat4> skin) const;

private:
    std::vector<MeshPart> allParts;
    std::vector<glm::mat4> restMatrices;
    Bounds wholeBounds;
    std::vector<Bounds> boundsOfParts;
    std::vector<Bounds> boundsOfBones; // of the vertices that each bone moves
};

using SharedMesh = std::shared_ptr<const Mesh>;

// Where the skin matrices put a vertex.
glm::vec3 posedPosition(const Vertex& vertex, std::span<const glm::mat4> skin);

} // namespace kestrava
