#include "places/scenery.h"

#include <fmt/format.h>

#include <algorithm>

namespace art::places {
namespace {

// A chunk is small enough when it has few triangles, or more of them close together.
constexpr int fewTriangles = 220, manyTriangles = 480;
constexpr float closeTogether = 9; // metres

Material materialOf(Surface surface, float swell) {
    switch (surface) {
    case Surface::Solid:
    case Surface::Ground: break;
    case Surface::Leaves: return {"Leaves", false, false, {{"sway", 0.07}}};
    case Surface::Cloth: return {"Cloth", true, false, {{"sway", 0.12}}};
    case Surface::Blossom: return {"Blossom", true, false, {{"sway", 0.07}, {"unlit", true}}};
    case Surface::Gilt: return {"Gilt", false, false, {{"glow", 0.7}}};
    case Surface::Glow: return {"Glow", false, false, {{"glow", 1.0}, {"fog", 0.5}}};
    case Surface::Water: return {"Water", false, false, {{"water", swell}}};
    case Surface::Distant: return {"Distant", false, false, {{"unlit", true}, {"fog", 0.0}}};
    case Surface::Veil: return {"Veil", false, true, {{"unlit", true}}};
    }
    return {};
}

// Halves a mesh across its longest side until the pieces are small.
void splitIntoChunks(const Mesh& mesh, std::vector<Mesh>& chunks) {
    Mesh centres;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3)
        centres.vertices.push_back({centreOf(cornersAt(mesh, first))});
    const Bounds bounds = boundsOf(centres);
    const vec3 size = bounds.high - bounds.low;
    // Height counts double: the match camera looks down, and so misses whatever is high up.
    const int axis = 2 * size.y > std::max(size.x, size.z) ? 1 : size.x > size.z ? 0 : 2;
    if (triangleCount(mesh) <= (size[axis] < closeTogether ? manyTriangles : fewTriangles))
        return chunks.push_back(mesh);

    const float middle = bounds.low[axis] + size[axis] / 2;
    for (const bool before : {true, false})
        splitIntoChunks(filtered(mesh, [&](vec3 centre, vec3) { return (centre[axis] < middle) == before; }), chunks);
}

// Sprawling triangles get a chunk to themselves, or they would keep any chunk that they joined in view.
std::vector<Mesh> chunksOf(const Mesh& mesh) {
    Mesh compact{mesh.vertices}, sprawling{mesh.vertices};
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto [a, b, c] = cornersAt(mesh, first);
        const bool sprawls =
            std::max(glm::distance(a.position, b.position), glm::distance(a.position, c.position)) > closeTogether;
        auto& indices = (sprawls ? sprawling : compact).indices;
        indices.insert(indices.end(), &mesh.indices[first], &mesh.indices[first] + 3);
    }
    std::vector<Mesh> chunks;
    if (!compact.indices.empty()) splitIntoChunks(compact, chunks);
    if (!sprawling.indices.empty()) chunks.push_back(sprawling);
    return chunks;
}

// The corners of the space in which cameras move: over the board, and around each spot and viewpoint.
std::vector<vec3> outermostEyes(const Scenery& scenery) {
    std::vector<vec3> eyes;
    const auto surround = [&](vec3 centre, float radius, float height) {
        for (const float y : {0.1f, height})
            for (const vec3& eye : ellipse({centre.x, y, centre.z}, vec2(radius), 12)) eyes.push_back(eye);
    };
    if (!scenery.board.indices.empty()) surround(vec3(0), 26, 32);
    for (const Node& marker : scenery.markers) {
        if (marker.name == "Viewpoint") surround(marker.position, 3, marker.position.y + 3);
        if (!marker.extras.contains("arena")) continue;
        surround(marker.position, 9, 10);
        if (std::get<bool>(marker.extras.at("lane")))
            surround(marker.position + marker.rotation * vec3(0, 0, 30), 9, 10);
    }
    return eyes;
}

Mesh facingAnyOf(const Mesh& mesh, const std::vector<vec3>& eyes) {
    return filtered(mesh, [&](vec3 centre, vec3 normal) {
        return std::ranges::any_of(eyes, [&](vec3 eye) { return glm::dot(eye - centre, normal) > 0; });
    });
}

int addGroup(Model& model, const char* name) {
    model.nodes.push_back({.name = name, .position = {0, groundLevel, 0}});
    return static_cast<int>(model.nodes.size()) - 1;
}

} // namespace

void Scenery::addSpot(const std::string& name, vec3 position, float yaw, SpotKind kind) {
    addMarker(name, position,
              {{"arena", true},
               {"ropes", kind == SpotKind::Ropes},
               {"lane", kind == SpotKind::Lane},
               {"alternativeCamera", kind == SpotKind::AlternativeCamera}})
        .rotation = turn({0, yaw, 0});
}

void Scenery::addViewpoint(vec3 position, float yaw, float pitch) {
    addMarker("Viewpoint", position).rotation = turn({pitch, yaw, 0});
}

Node& Scenery::addMarker(const std::string& name, vec3 position, Extras extras) {
    return markers.emplace_back(Node{.name = name, .position = position, .extras = std::move(extras)});
}

void Scenery::addDrifting(const Mesh& mesh, vec3 position, float yaw) {
    const Bounds bounds = boundsOf(mesh);
    addMarker("Drifting", position, {{"drift", (bounds.high.x - bounds.low.x) * 0.2}}).primitives = {
        {rotated(mesh, {0, yaw, 0}), {"Mist", false, true, {{"unlit", true}, {"fog", 0.0}}}}};
}

Model toModel(const Scenery& scenery) {
    Model model;
    if (!scenery.board.indices.empty()) model.nodes.push_back({.name = "Board", .primitives = {{scenery.board}}});

    const int group = addGroup(model, "Scenery");
    const std::vector<vec3> eyes = outermostEyes(scenery);
    for (const auto& [surface, mesh] : scenery.parts) {
        const Material material = materialOf(surface, scenery.swell);
        for (const Mesh& chunk : chunksOf(material.doubleSided ? mesh : facingAnyOf(mesh, eyes)))
            model.nodes.push_back({.name = fmt::format("{} {}", material.name, model.nodes.size()),
                                   .parent = group,
                                   .primitives = {{chunk, material}}});
    }

    const int markers = addGroup(model, "Markers");
    for (const Node& marker : scenery.markers) model.nodes.emplace_back(marker).parent = markers;
    return model;
}

} // namespace art::places
