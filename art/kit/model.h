// What the generators build before it is written as glTF: meshes, a tree of nodes, and clips.
// Everything is in the game's space: metres, y up, z forward, x to the right.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace art {

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

// A colour as a painter would name it: sRGB, each channel from 0 to 1, with alpha.
using Color = vec4;

constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}

namespace palette {
constexpr Color ink = rgb(0x16130f);
constexpr Color paper = rgb(0xefe6d2);
constexpr Color vermilion = rgb(0xc2362b);
constexpr Color gold = rgb(0xc9a24b);
constexpr Color indigo = rgb(0x26364f);
constexpr Color pine = rgb(0x3f5a43);
} // namespace palette

struct Vertex {
    vec3 position;
    vec3 normal;
    Color color{1};
    glm::ivec4 joints{0}; // indexes into the node's `joints`; read only when the node has some
    vec4 weights{1, 0, 0, 0};
};

// A triangle (a, b, c) faces along cross(b - a, c - a).
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

using Extras = std::map<std::string, std::variant<bool, double, std::string, std::vector<double>>>;

struct Material {
    std::string name = "Flat";
    bool doubleSided = false;
    bool blended = false;
    Extras extras;
};

struct Primitive {
    Mesh mesh;
    Material material;
};

struct Node {
    std::string name;
    int parent = -1; // an earlier node, or -1 at the top
    vec3 position;
    quat rotation{1, 0, 0, 0};
    vec3 scale{1};
    std::vector<Primitive> primitives;
    std::vector<int> joints; // the nodes that skin this one's meshes, which are given in model space at rest
    Extras extras;
};

// The keys of one node, at the clip's `times`. An empty list leaves that property alone; a single key holds it.
struct Track {
    std::string node;
    std::vector<vec3> positions;
    std::vector<quat> rotations;
    std::vector<vec3> scales;
};

struct Clip {
    std::string name;
    std::vector<float> times; // seconds
    std::vector<Track> tracks;
};

struct Model {
    std::vector<Node> nodes;
    std::vector<Clip> clips;
};

} // namespace art
