#include "places/scenery.h"

#include <fmt/format.h>

#include <algorithm>

namespace art::places {
namespace {

constexpr int trianglesPerChunk = 640;

Material materialOf(Surface surface, float swell) {
    switch (surface) {
    case Surface::Solid:
    case Surface::Ground: break;
    case Surface::Leaves: return {"Leaves", false, false, {{"sway", 0.07}}};
    case Surface::Cloth: return {"Cloth", true, false, {{"sway", 0.12}}};
    case Surface::Glow: return {"Glow", false, false, {{"glow", 1.0}, {"fog", 0.5}}};
    case Surface::Water: return {"Water", false, false, {{"water", swell}}};
    case Surface::Distant: return {"Distant", false, false, {{"unlit", true}, {"fog", 0.0}}};
    case Surface::Veil: return {"Veil", false, true, {{"unlit", true}}};
    }
    return {};
}

// Halves a mesh across its longer side until the pieces are small.
void splitIntoChunks(const Mesh& mesh, std::vector<Mesh>& chunks) {
    if (triangleCount(mesh) <= trianglesPerChunk) return chunks.push_back(mesh);
    const Bounds bounds = boundsOf(mesh);
    const vec3 size = bounds.high - bounds.low;
    const vec3 axis = size.x > size.z ? vec3(1, 0.001f, 0.002f) : vec3(0.002f, 0.001f, 1); // askew, to break ties

    std::vector<float> places;
    filtered(mesh, [&](vec3 centre, vec3) { return places.emplace_back(glm::dot(centre, axis)), false; });
    std::ranges::sort(places);
    const float middle = places[places.size() / 2];
    for (const bool before : {true, false})
        splitIntoChunks(filtered(mesh, [&](vec3 centre, vec3) { return (glm::dot(centre, axis) < middle) == before; }),
                        chunks);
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

Node& Scenery::addMarker(const std::string& name, vec3 position, Extras extras) {
    return markers.emplace_back(Node{.name = name, .position = position, .extras = std::move(extras)});
}

void Scenery::addMist(const Mesh& mesh, vec3 position, float yaw) {
    const Bounds bounds = boundsOf(mesh);
    addMarker("Mist", position, {{"drift", (bounds.high.x - bounds.low.x) * 0.2}}).primitives = {
        {rotated(mesh, {0, yaw, 0}), {"Mist", false, true, {{"unlit", true}, {"fog", 0.0}}}}};
}

Model toModel(const Scenery& scenery) {
    Model model;
    if (!scenery.board.indices.empty()) model.nodes.push_back({.name = "Board", .primitives = {{scenery.board}}});

    const int group = addGroup(model, "Scenery");
    for (const auto& [surface, mesh] : scenery.parts) {
        std::vector<Mesh> chunks;
        splitIntoChunks(welded(mesh), chunks);
        const Material material = materialOf(surface, scenery.swell);
        for (const Mesh& chunk : chunks)
            model.nodes.push_back({.name = fmt::format("{} {}", material.name, model.nodes.size()),
                                   .parent = group,
                                   .primitives = {{chunk, material}}});
    }

    const int markers = addGroup(model, "Markers");
    for (const Node& marker : scenery.markers) model.nodes.emplace_back(marker).parent = markers;
    return model;
}

} // namespace art::places
