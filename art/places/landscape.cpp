/*
 * Builds low-poly scenery meshes whose colour is painted straight into the vertices or faces.
 * Shapes are first made at unit size or from a height formula, and colour is then worked out from
 * each position, so form and paint must use the same measures. The functions share no state. rock
 * draws on the caller's Dice, while the others give the same mesh for the same arguments.
 */
#include "places/landscape.h"

namespace art::places {

Mesh rock(Dice& dice, vec3 radii, Color color, Color cap) {
    const bool pebble = radii.x < 0.45f;
    const Mesh shape = pebble ? lathe({{1, -0.2f}, {0.7f, 0.7f}, {0, 1}}, 5, Ends::Open)
                              : lathe({{0.95f, -0.35f}, {1, 0.3f}, {0.62f, 0.85f}, {0, 1}}, 6, Ends::Open);
    // Roughened before scaling, so the dents grow with the stone. The one draw from the dice turns
    // it, which keeps equal radii from looking alike.
    const Mesh rough = roughened(rotated(shape, {0, dice.between(0, 360), 0}), {0.2f, 0.13f, 0.2f});
    return paintedByFace(flatShaded(scaled(rough, radii)), [&](vec3 centre, vec3 normal) {
        const bool top = normal.y > 0.7f && centre.y > radii.y * 0.6f;
        return shade(top ? cap : color, 0.8f + 0.2f * centre.y / radii.y + 0.1f * speckle(centre));
    });
}

Mesh mountain(Color slope, Color snow, Color haze) {
    constexpr int sides = 36;
    const auto ringAt = [](float height, float raggedness, Color color) {
        std::vector<Vertex> ring;
        for (int side = 0; side < sides; ++side) {
            const vec3 way = heading(side * 360.f / sides);
            // Odd and even sides go up and down in turn, which closes cleanly because the number
            // of sides is even. The speckle depends on the heading alone, so two rings with equal
            // height and raggedness coincide: the snow starts exactly where the slope ends, at
            // 0.68.
            const float y = height + raggedness * (side % 2 ? 1 : -1) * (0.25f + speckle(way));
            const float radius = 0.15f + 0.95f * (1 - y) + 1.25f * std::pow(1 - y, 3.f);
            ring.push_back({way * radius + vec3(0, y, 0), {}, shade(color, y < 0.05f ? 1 : 1 - 0.07f * way.x)});
        }
        return ring;
    };
    Mesh mesh = loftVertices({ringAt(0, 0, haze), ringAt(0.2f, 0, glm::mix(haze, slope, 0.55f)),
                              ringAt(0.42f, 0, glm::mix(haze, slope, 0.92f)), ringAt(0.68f, 0.07f, slope)},
                             Ends::Open);
    append(mesh, loftVertices({ringAt(0.68f, 0.07f, shade(snow, 0.94f)), ringAt(0.98f, 0.008f, snow)}, Ends::Open));
    // Pressed flat like a piece of stage scenery, so that its foot stays behind the hills.
    return scaled(filtered(mesh, [](vec3 centre, vec3) { return centre.z < 0.1f; }), {1, 1, 0.2f});
}

Mesh hills(const Range& range) {
    // About one step for 3 degrees: 68 degrees give 22 steps. A range narrower than 3 degrees
    // gives none, and so an empty mesh.
    const int steps = static_cast<int>((range.to - range.from) / 3);
    const auto crestAt = [&](float step) {
        const float share = step / steps;
        const vec3 way = heading(glm::mix(range.from, range.to, share));
        // An open range rises from nothing over its first quarter and sinks again over its last;
        // at a sixteenth of the way it has half its height.
        const float ends = range.to - range.from < 360 ? std::sqrt(std::min({1.f, share * 4, (1 - share) * 4})) : 1;
        const float height = range.height * ends * (0.66f + 0.42f * noise(way * 2.6f + range.distance, 3));
        return way * range.distance + vec3(0, height, 0);
    };

    Mesh mesh;
    for (int step = 0; step < steps; ++step) {
        const auto colorAt = [&](const Vertex& vertex) {
            return glm::mix(range.haze, range.crest, glm::clamp(vertex.position.y / range.height * 1.5f, 0.f, 1.f));
        };
        const vec3 left = crestAt(step), right = crestAt(step + 1);
        Mesh part;
        addQuad(part, left, right, {right.x, -1, right.z}, {left.x, -1, left.z});
        for (int tree = 0; range.wooded && tree < 3; ++tree) {
            const vec3 from = glm::mix(left, right, tree / 3.f), to = glm::mix(left, right, (tree + 1) / 3.f);
            const vec3 rise{0, glm::distance(from, to) * (0.3f + 0.9f * speckle(from)), 0};
            addTriangle(part, from, (from + to) / 2.f + rise, to);
        }
        append(mesh, painted(part, colorAt));
    }
    return mesh;
}

Mesh mistBank(vec2 size, Color color) {
    // The max keeps rounding at the ends from giving the root of a negative number.
    const auto bulge = [](float u) { return std::sqrt(std::max(0.f, 4 * u * (1 - u))); };
    const Mesh bank = sheet(8, 2, [&](float u, float v) {
        return vec3((u - 0.5f) * size.x, (0.5f - v + 0.18f * noise({u * 4, size})) * size.y * bulge(u), 0);
    });
    return painted(bank, [&](const Vertex& vertex) {
        // Undoes the sheet's own formula for x, so the width must not be zero.
        const float u = vertex.position.x / size.x + 0.5f;
        const bool core = std::abs(vertex.position.y) < 0.3f * size.y * bulge(u);
        return withAlpha(color, core ? color.a * bulge(u) * bulge(u) : 0);
    });
}

} // namespace art::places
