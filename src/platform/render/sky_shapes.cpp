/*
 * Cuts a sky into coloured triangles around a viewer at the origin: a dome with the gradient, then
 * stars and the disc, then clouds. Vertices hold directions, so only where they point matters, not
 * their length. Later triangles in a list paint over earlier ones, which fixes the order in which
 * shapes are added. Lights and clouds each start a Scatter of their own, so changing the stars
 * leaves the clouds where they were.
 */
#include "platform/render/sky_shapes.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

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
    // Stays just below high. Each call advances the engine, so adding, removing or reordering
    // calls changes every shape cut after them.
    float operator()(float low, float high) { return glm::mix(low, high, float(engine() % 10000) / 10000); }

private:
    std::mt19937 engine{7};
};

// All angles in this file are degrees.
constexpr float domeDepth = 12; // below the horizon

// Gives a unit vector with y up: azimuth 0 points along z, and azimuth 90 on the horizon is (1, 0,
// 0).
vec3 towards(float azimuth, float elevation) {
    const float level = std::cos(glm::radians(elevation));
    return {level * std::sin(glm::radians(azimuth)), std::sin(glm::radians(elevation)),
            level * std::cos(glm::radians(azimuth))};
}

vec4 wash(vec3 color, float opacity = 1) {
    return vec4(color, 1) * opacity;
}

// The corners must run around the quad, as it is split along the line from a to c.
void addQuad(Triangles& out, const SkyVertex& a, const SkyVertex& b, const SkyVertex& c, const SkyVertex& d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}

vec3 gradient(const Sky& sky, float height) {
    // Height is the sine of the elevation. The horizon's colour holds down to about 4 degrees
    // below and has become the ground's at the dome's lower rim, where it meets the colour
    // Renderer clears to.
    if (height < 0)
        return glm::mix(sky.horizon, sky.ground, glm::smoothstep(0.07f, std::sin(glm::radians(domeDepth)), -height));
    // The lower limit keeps the two edges of smoothstep apart, since equal ones would divide by
    // zero.
    return glm::mix(sky.horizon, sky.zenith, glm::smoothstep(0.f, std::max(sky.gradientHeight, 0.01f), height));
}

Triangles cutDome(const Sky& sky) {
    // Colours are worked out only at the corners and blended between them, so the rings lie closer
    // near the horizon, where the gradient needs more of them.
    constexpr float elevations[] = {-domeDepth, -4, 0, 2, 4, 6, 9, 12, 15, 19, 23, 28, 34, 42, 55, 70, 90};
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
    // Expects a center of unit length. A nearly vertical one is almost parallel to the y axis and
    // would give no usable cross product, so it takes the x axis.
    const vec3 side = glm::normalize(glm::cross(std::abs(center.y) < 0.99f ? vec3(0, 1, 0) : vec3(1, 0, 0), center));
    const vec3 up = glm::cross(center, side);
    const auto rim = [&](int corner) {
        const float angle = glm::radians(360.f * float(corner) / float(corners));
        // The rim lies on the plane touching the sphere at center, where an offset of tan(radius)
        // is seen at exactly that angle. The radius must therefore stay well below 90 degrees.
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
        // Picking the sine evenly, rather than the angle, spreads stars evenly over the sky's area
        // instead of crowding them overhead. The lowest stand about 3.4 degrees up.
        const float elevation = glm::degrees(std::asin(scatter(0.06f, 1)));
        const vec4 color = wash({1, 0.97f, 0.88f}, scatter(0.4f, 1));
        addDisc(lights, towards(azimuth, elevation), scatter(0.06f, 0.14f), color, color, 4);
    }
    if (sky.discSize > 0) {
        const vec3 center = glm::normalize(sky.discDirection);
        const vec3 halo = glm::mix(sky.discColor, vec3(1, 0.95f, 0.8f), 0.6f);
        // The halo fades to nothing at its rim and goes in before the disc, which covers its
        // middle. A disc of 3 degrees gets a halo of 9.6; from 12.5 degrees on, the halo stays at
        // 40.
        addDisc(lights, center, std::min(sky.discSize * 3.2f, 40.f), wash(halo, 0.45f), vec4(0), 32);
        addDisc(lights, center, sky.discSize, wash(sky.discColor), wash(sky.discColor), 64);
    }
    return lights;
}

struct Bank {
    float azimuth, elevation; // of the middle of its base
    // In degrees: reach is half the width, from the middle to either end, and height is the climb
    // for a rise of 1.
    float reach, height;
};

// A row of billows on a level base, dwindling to a point at both ends. It pales downwards into the sky, as ink does
// when it is wiped from the block.
void addBank(Triangles& out, const Bank& bank, int billows, vec3 top, vec3 base, Scatter& scatter) {
    constexpr int stepsInBillow = 6;
    // Banks near the horizon are fainter: 0.55 at its level, growing to 0.95 at 12 degrees.
    const float opacity = 0.55f + 0.4f * glm::smoothstep(0.f, 12.f, bank.elevation);
    SkyVertex lastLow{}, lastHigh{};
    for (int billow = 0; billow < billows; ++billow) {
        const float swell = scatter(0.12f, 0.42f);
        // A later billow begins where the one before ended, so its first point is skipped and the
        // last pair of vertices carries over.
        for (int step = billow == 0 ? 0 : 1; step <= stepsInBillow; ++step) {
            // Sets points closer together at both ends of a billow, where its round outline is
            // steepest.
            const float across = 0.5f - 0.5f * std::cos(glm::radians(180.f * step / stepsInBillow));
            const float along = 2 * (float(billow) + across) / float(billows) - 1;
            // 1 in the middle of the bank and 0 at both ends, which makes the outline taper.
            const float body = (1 - along * along) * (1 - along * along);
            // A broad hump plus a round bump for each billow. In the middle of the fifth of nine
            // billows, a swell of 0.3 gives 0.7 + 0.3 = 1.
            const float rise = body * 0.7f + std::sqrt(body * 4 * across * (1 - across)) * swell;
            const float azimuth = bank.azimuth + along * bank.reach;
            const SkyVertex low{towards(azimuth, bank.elevation), wash(base, opacity * 0.25f)};
            // The higher a point rises, the more of the top colour it takes, and all of it from a
            // rise of 0.55.
            const SkyVertex high{towards(azimuth, bank.elevation + rise * bank.height),
                                 glm::mix(low.color, wash(top, opacity), std::min(0.45f + rise, 1.f))};
            if (step > 0) addQuad(out, lastLow, low, high, lastHigh);
            lastLow = low;
            lastHigh = high;
        }
    }
}

// Each cloud is a shaded bank, a bright one before it, and a long streak below.
Triangles cutClouds(const Sky& sky) {
    constexpr float goldenAngle = 137.5f;
    Triangles clouds;
    Scatter scatter;
    // A cover of 0.4 gives 16 clouds. Each cloud draws the same number of chances, so more cover
    // adds clouds without moving the earlier ones.
    for (int cloud = 0; cloud < int(sky.cloudCover * 40); ++cloud) {
        const float altitude = scatter(0, 1);
        // Squaring crowds the clouds towards the horizon: altitudes of 0, 0.5 and 1 give 2.5, 7
        // and 20.5 degrees.
        const float elevation = 2.5f + 18 * altitude * altitude;
        // Turning by the golden angle keeps successive clouds well apart without lining them up.
        // Azimuths beyond 360 simply wrap around in the sine and cosine.
        const float azimuth = float(cloud) * goldenAngle;
        const float height = (1.2f + elevation * 0.12f) * scatter(0.8f, 1.3f);
        const float reach = height * scatter(4, 6);
        // Shifts the shaded bank to one side and the streak to the other, swapping sides from
        // cloud to cloud.
        const float lean = reach * (cloud % 2 ? 0.4f : -0.4f);
        const vec3 halfLit = glm::mix(sky.cloudShade, sky.cloudColor, 0.45f);
        addBank(clouds, {azimuth + lean, elevation + height * 0.35f, reach * 0.9f, height}, 9, halfLit, sky.cloudShade,
                scatter);
        addBank(clouds, {azimuth, elevation, reach, height}, 9, sky.cloudColor, sky.cloudShade, scatter);
        addBank(clouds, {azimuth - lean, elevation - height * 0.4f, reach * 1.2f, height * 0.22f}, 3, sky.cloudColor,
                sky.cloudColor, scatter);
    }
    return clouds;
}

} // namespace

SkyShapes cutSkyShapes(const Sky& sky) {
    return {cutDome(sky), cutLights(sky), cutClouds(sky)};
}

} // namespace kestrava
