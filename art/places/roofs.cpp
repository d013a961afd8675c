#include "places/roofs.h"

namespace art::places {
namespace {

constexpr Color ridgeColor = rgb(0x333b49);

// The slope that faces -z.
struct Slope {
    vec2 eaves, top;
    float height, lift;

    // `rise` runs from 0 at the eaves to 1 at the top.
    vec3 at(float x, float rise) const {
        const vec2 half = glm::mix(eaves, top, rise);
        const float corner = lift * std::pow(std::abs(x) / half.x, 3.f) * (1 - rise) * (1 - rise);
        return {x, height * rise * (0.6f + 0.4f * rise) + corner, -half.y};
    }
    float riseOfHip(float x) const { return std::abs(x) <= top.x ? 1 : (eaves.x - std::abs(x)) / (eaves.x - top.x); }
    vec3 onHip(float side, float rise) const { return at(side * glm::mix(eaves.x, top.x, rise), rise); }
};

Mesh tiles(const Slope& slope, float tileWidth) {
    Mesh mesh;
    const int columns = std::max(2, static_cast<int>(2 * slope.eaves.x / tileWidth));
    const int rows = slope.eaves.y - slope.top.y > 1.3f ? 2 : 1;
    for (int column = 0; column < columns; ++column) {
        const float left = slope.eaves.x * (2.f * column / columns - 1), right = left + 2 * slope.eaves.x / columns;
        // Each column runs from light to dark, which reads as a rib and its shadow.
        const Mesh strip = sheet(1, rows, [&](float u, float v) {
            const float x = glm::mix(left, right, u);
            return slope.at(x, std::max(0.f, slope.riseOfHip(x)) * (1 - v));
        });
        append(mesh, painted(strip, [&](const Vertex& vertex) {
                   return shade(tones::tile, vertex.position.x < (left + right) / 2 ? 1.3f : 0.8f);
               }));
    }

    const int pieces = slope.lift > 0 ? 6 : 1;
    const vec3 thickness{0, 0.1f + slope.height * 0.06f, 0};
    for (int piece = 0; piece < pieces; ++piece) {
        const float left = 2.f * piece / pieces - 1, right = left + 2.f / pieces;
        const vec3 a = slope.at(left * slope.eaves.x, 0), b = slope.at(right * slope.eaves.x, 0);
        addQuad(mesh, a, b, b - thickness, a - thickness, shade(tones::plaster, 0.85f));
        addQuad(mesh, a - thickness, b - thickness, {right * slope.top.x, 0, -slope.top.y},
                {left * slope.top.x, 0, -slope.top.y}, tones::timber);
    }
    return mesh;
}

Mesh withOpposite(Mesh mesh) {
    append(mesh, rotated(mesh, {0, 180, 0}));
    return mesh;
}

} // namespace

Mesh hippedRoof(vec2 eaves, vec2 top, float height, float tileWidth) {
    const Slope front{eaves, top, height, height * 0.36f};
    const Slope side{{eaves.y, eaves.x}, {top.y, top.x}, height, front.lift};
    Mesh half = tiles(front, tileWidth);
    append(half, rotated(tiles(side, tileWidth), {0, 90, 0}));
    for (const float end : {-1.f, 1.f})
        append(half, painted(tube({front.onHip(end, -0.06f), front.onHip(end, 0.4f), front.onHip(end, 1)},
                                  {0.08f + height * 0.08f}, 3, Ends::Open),
                             ridgeColor));
    return withOpposite(half);
}

Mesh gabledRoof(vec2 eaves, float height, float tileWidth) {
    const Slope slope{eaves, {eaves.x, 0}, height, 0};
    Mesh half = tiles(slope, tileWidth);
    const float end = eaves.x - 0.1f;
    addTriangle(half, {end, 0, -eaves.y * 0.85f}, {end, height * 0.95f, 0}, {end, 0, eaves.y * 0.85f}, tones::plaster);
    for (const float side : {-1.f, 1.f})
        append(half, painted(tube({slope.onHip(side, 0), slope.onHip(side, 0.5f), slope.onHip(side, 1)},
                                  {0.07f + height * 0.06f}, 3, Ends::Open),
                             ridgeColor));
    Mesh roof = withOpposite(half);
    append(roof, beam({-eaves.x - 0.1f, height, 0}, {eaves.x + 0.1f, height, 0}, 0.16f + height * 0.1f, ridgeColor));
    return roof;
}

Mesh crowningRoof(vec2 eaves, float height, float tileWidth) {
    const vec2 waist = eaves - eaves.y * 0.55f;
    Mesh roof = hippedRoof(eaves, waist, height * 0.48f, tileWidth);
    append(roof, moved(gabledRoof(waist, height * 0.52f, tileWidth), {0, height * 0.48f, 0}));

    // The golden fish that guard the ridge against fire.
    const Mesh fish = faceted(tube({{-0.2f, 0, 0}, {0.1f, 0.2f, 0}, {0.08f, 0.5f, 0}, {-0.15f, 0.75f, 0}},
                                   {0.2f, 0.17f, 0.09f, 0}, 4, Ends::Open),
                              rgb(0xe0b550));
    append(roof, withOpposite(moved(scaled(fish, vec3(height * 0.4f)), {waist.x - 0.15f, height, 0})));
    return roof;
}

} // namespace art::places
