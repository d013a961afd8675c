#include "places/prop.h"

namespace art::places {

void Prop::put(const Prop& prop, vec3 position, float yaw, float scale) {
    const mat4 matrix = placement(position, turn({0, yaw, 0}), vec3(scale));
    for (const auto& [surface, mesh] : prop.parts) add(transformed(mesh, matrix), surface);
}

vec3 heading(float degrees) {
    return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))};
}

Color withAlpha(Color color, float alpha) {
    return {vec3(color), alpha};
}

Mesh faceted(const Mesh& mesh, Color color, float variation) {
    return paintedByFace(flatShaded(mesh), [&](vec3, vec3 normal) {
        return shade(color, 1 + variation * (2 * speckle(normal / 8.f) - 1));
    });
}

Mesh roughened(Mesh mesh, vec3 reach) {
    return warped(std::move(mesh), [&](vec3 point) {
        return point + reach * (2.f * vec3(speckle(point), speckle(point + 1.f), speckle(point + 2.f)) - 1.f);
    });
}

Mesh block(vec3 size, vec3 foot, Color color, float taper) {
    Mesh mesh = filtered(box(size, {0, size.y / 2, 0}), [](vec3, vec3 normal) { return normal.y > -0.5f; });
    for (Vertex& vertex : mesh.vertices) {
        const bool onTop = vertex.position.y > size.y / 2;
        if (onTop) vertex.position *= vec3(taper, 1, taper);
        vertex.color = onTop ? color : shade(color, 0.84f);
    }
    return moved(flatShaded(mesh), foot);
}

Mesh beam(vec3 from, vec3 to, float thickness, Color color) {
    return painted(sweep({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, {from, to}, {thickness / 2}), color);
}

Mesh stick(vec3 from, vec3 to, float radius, Color color) {
    return painted(smoothShaded(tube({from, to}, {radius}, 3, Ends::Open)), color);
}

Mesh turned(const std::vector<vec2>& profile, int sides, Color color) {
    return faceted(rotated(lathe(profile, sides, Ends::Open), {0, 180.f / sides, 0}), color, 0.03f);
}

} // namespace art::places
