#include "platform/render/sky_shapes.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include <cmath>
#include <random>

namespace kestrava {
namespace {

using glm::vec3;
using glm::vec4;
using Triangles = std::vector<SkyVertex>;

// Every sky is cut the same way each time, without drawing on the game's chance.
class Scatter {
public:
    float operator()(float low, float high) { return glm::mix(low, high, float(engine() % 10000) / 10000); }

private:
    std::mt19937 engine{7};
};

// All angles in this file are degrees.
vec3 towards(float azimuth, float elevation) {
    const float level = std::cos(glm::radians(elevation));
    return {level * std::sin(glm::radians(azimuth)), std::sin(glm::radians(elevation)),
            level * std::cos(glm::radians(azimuth))};
}

vec4 wash(vec3 color, float opacity = 1) {
    return vec4(color, 1) * opacity;
}

void addQuad(Triangles& out, SkyVertex a, SkyVertex b, SkyVertex c, SkyVertex d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}

vec3 gradient(const Sky& sky, float height) {
    if (height < 0) return glm::mix(sky.horizon, sky.ground, glm::smoothstep(0.05f, 0.5f, -height));
    return glm::mix(sky.horizon, sky.zenith, glm::smoothstep(0.f, std::max(sky.gradientHeight, 0.01f), height));
}

Triangles cutDome(const Sky& sky) {
    constexpr float elevations[] = {-90, -30, -15, -3, 0, 2, 4, 6, 9, 12, 15, 19, 23, 28, 34, 42, 55, 70, 90};
    constexpr float step = 15;
    const auto at = [&](float azimuth, float elevation) {
        const vec3 direction = towards(azimuth, elevation);
        return SkyVertex{direction, wash(gradient(sky, direction.y))};
    };
    Triangles dome;
    for (std::size_t ring = 1; ring < std::size(elevations); ++ring) {
        const float low = elevations[ring - 1], high = elevations[ring];
        for (float azimuth = 0; azimuth < 360; azimuth += step)
            addQuad(dome, at(azimuth, low), at(azimuth + step, low), at(azimuth + step, high), at(azimuth, high));
    }
    return dome;
}

void addDisc(Triangles& out, vec3 center, float radius, vec4 inner, vec4 outer, int corners) {
    const vec3 side = glm::normalize(glm::cross(std::abs(center.y) < 0.99f ? vec3(0, 1, 0) : vec3(1, 0, 0), center));
    const vec3 up = glm::cross(center, side);
    const auto rim = [&](int corner) {
        const float angle = glm::radians(360.f * float(corner) / float(corners));
        return SkyVertex{center + (side * std::cos(angle) + up * std::sin(angle)) * std::tan(glm::radians(radius)),
                         outer};
    };
    for (int corner = 0; corner < corners; ++corner)
        out.insert(out.end(), {{center, inner}, rim(corner), rim(corner + 1)});
}

Triangles cutLights(const Sky& sky) {
    Triangles lights;
    Scatter scatter;
    for (int star = 0; star < int(sky.stars * 500); ++star) {
        const float azimuth = scatter(0, 360);
        const float elevation = glm::degrees(std::asin(scatter(0.06f, 1)));
        const vec4 color = wash({1, 0.97f, 0.88f}, scatter(0.4f, 1));
        addDisc(lights, towards(azimuth, elevation), scatter(0.06f, 0.14f), color, color, 4);
    }
    if (sky.discSize > 0) {
        const vec3 center = glm::normalize(sky.discDirection);
        const vec3 halo = glm::mix(sky.discColor, vec3(1, 0.95f, 0.8f), 0.6f);
        addDisc(lights, center, std::min(sky.discSize * 3.2f, 40.f), wash(halo, 0.45f), vec4(0), 32);
        addDisc(lights, center, sky.discSize, wash(sky.discColor), wash(sky.discColor), 64);
    }
    return lights;
}

// A level bar with round ends, shaded from below.
void addCloudBar(Triangles& out, const Sky& sky, float azimuth, float elevation, float reach, float radius) {
    constexpr int roundSteps = 6, straightSteps = 8;
    std::vector<glm::vec2> outline; // from the middle: along the bar, and up to its edge
    for (int step = 0; step <= straightSteps; ++step) outline.emplace_back(reach * step / straightSteps, radius);
    for (int step = 1; step <= roundSteps; ++step) {
        const float angle = glm::radians(90.f * step / roundSteps);
        outline.emplace_back(reach + radius * std::sin(angle), radius * std::cos(angle));
    }
    for (const float side : {-1.f, 1.f}) {
        const auto at = [&](glm::vec2 point, float upOrDown) {
            const float rise = point.y * upOrDown;
            const vec3 direction = towards(azimuth + side * point.x, elevation + rise);
            const vec3 color = glm::mix(sky.cloudShade, sky.cloudColor, 0.6f + 0.4f * rise / radius);
            // Low clouds sink into the haze.
            const float clarity = 0.45f + 0.45f * glm::smoothstep(0.f, 14.f, elevation);
            return SkyVertex{direction, wash(glm::mix(gradient(sky, direction.y), color, clarity))};
        };
        for (std::size_t i = 1; i < outline.size(); ++i)
            addQuad(out, at(outline[i - 1], -1), at(outline[i], -1), at(outline[i], 1), at(outline[i - 1], 1));
    }
}

// Each cloud is a few staggered bars, the trailing mist of a painted screen.
Triangles cutClouds(const Sky& sky) {
    constexpr float goldenAngle = 137.5f;
    Triangles clouds;
    Scatter scatter;
    for (int cloud = 0; cloud < int(sky.cloudCover * 44); ++cloud) {
        const float height = scatter(0, 1);
        float elevation = 3 + 22 * height * height;
        float azimuth = float(cloud) * goldenAngle;
        const float radius = 0.32f + elevation * 0.028f;
        const int bars = 2 + cloud % 3;
        for (int bar = 0; bar < bars; ++bar) {
            const float reach = radius * scatter(5, 12);
            addCloudBar(clouds, sky, azimuth, elevation, reach, radius);
            azimuth += reach * scatter(0.5f, 0.9f) * ((bar + cloud) % 2 ? -1.f : 1.f);
            elevation -= radius * 1.7f;
        }
    }
    return clouds;
}

} // namespace

SkyShapes cutSkyShapes(const Sky& sky) {
    return {cutDome(sky), cutLights(sky), cutClouds(sky)};
}

} // namespace kestrava
