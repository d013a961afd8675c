/*
 * Photographs a mesh in software: an Exposure projects the triangles and keeps the nearest hit for
 * each sample. A photograph takes two of them, one through the camera and one from the key light,
 * whose depths decide what lies in shadow. The light's direction is given in the camera's axes, so
 * the camera's exposure has to exist before the lamp's. Shading and ink are worked out per sample,
 * and the picture is shrunk to the asked size last. Orbit and framing only compute a Shot and draw
 * nothing.
 */
#include "kit/studio.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace art {
namespace {

constexpr float nearest = 0.05f; // triangles that come closer to the camera are left out
constexpr float farAway = std::numeric_limits<float>::max();

// What a sample sees: the nearest triangle, and where on it.
struct Hit {
    // Stays at farAway while no triangle covers the sample; inkAt knows the empty ground by that.
    float depth = farAway;
    int corner = -1; // the triangle's first place in the mesh's indices
    vec2 shares{0};  // of its second and third vertex
};

float perpendicularDot(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// A mesh as one camera sees it.
class Exposure {
public:
    // Members are initialised in the order of their declaration, so width and height must stay
    // ahead of focalLength and hits, which are computed from them.
    Exposure(const Mesh& mesh, const Shot& shot)
        : width(shot.width * shot.samples),
          height(shot.height * shot.samples),
          view(glm::lookAtLH(shot.eye, shot.target, vec3(0, 1, 0))),
          focalLength(height / 2.f / std::tan(glm::radians(shot.fieldOfView) / 2)),
          hits(std::size_t(width) * height) {
        std::vector<vec3> points;
        for (const Vertex& vertex : mesh.vertices) points.push_back(project(vertex.position));
        for (int corner = 0; corner + 2 < int(mesh.indices.size()); corner += 3)
            fill(points[mesh.indices[corner]], points[mesh.indices[corner + 1]], points[mesh.indices[corner + 2]],
                 corner, shot.backFaces);
    }

    // Column, row and depth.
    vec3 project(vec3 point) const {
        const vec3 seen = view * vec4(point, 1);
        // Rows grow downwards, hence the minus. A point level with or behind the camera gets a
        // meaningless column and row, but its depth makes fill drop the triangle.
        return {width / 2.f + seen.x * focalLength / seen.z, height / 2.f - seen.y * focalLength / seen.z, seen.z};
    }

    const Hit& at(int x, int y) const {
        // Places past the border read the border sample, so inkAt and unshadowed can look at
        // neighbours without checks of their own.
        return hits[std::size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
    }

    const int width, height;
    const mat4 view;
    const float focalLength;

private:
    void fill(vec3 a, vec3 b, vec3 c, int corner, bool backFaces) {
        const float area = perpendicularDot(b - a, c - a);
        // Front faces have a positive area here. A triangle seen edge-on has none and would divide
        // by zero below.
        if (std::min({a.z, b.z, c.z}) < nearest || area == 0 || (area < 0 && !backFaces)) return;
        const vec2 last(width - 1, height - 1);
        const glm::ivec2 from = glm::clamp(vec2(glm::min(a, glm::min(b, c))), vec2(0), last);
        const glm::ivec2 to = glm::clamp(vec2(glm::max(a, glm::max(b, c))), vec2(0), last);
        // A little slack, so that rounding opens no gap between triangles that share an edge.
        constexpr float seam = -1e-5f;
        for (int y = from.y; y <= to.y; ++y)
            for (int x = from.x; x <= to.x; ++x) {
                const vec2 offset = vec2(x + 0.5f, y + 0.5f) - vec2(a);
                const float second = perpendicularDot(offset, c - a) / area;
                const float third = perpendicularDot(b - a, offset) / area;
                if (second < seam || third < seam || 1 - second - third < seam) continue;
                // 1 / z runs evenly across the screen and z does not, so 1 / z is what gets
                // blended. Halfway on screen between depths of 2 and 6 this gives 1 / (0.25 +
                // 0.083) = 3, not 4.
                const float depth = 1 / ((1 - second - third) / a.z + second / b.z + third / c.z);
                Hit& hit = hits[std::size_t(y) * width + x];
                // The shares go from screen to surface in the same way: in that example the far
                // corner's is 0.5 / 6 * 3 = 0.25.
                if (depth < hit.depth) hit = {depth, corner, vec2(second / b.z, third / c.z) * depth};
            }
    }

    std::vector<Hit> hits;
};

struct Ball {
    vec3 centre;
    float radius;
};

// Centred on the bounding box with half its diagonal as radius, so it holds every vertex without
// being the tightest ball. An empty mesh gets a radius of 1, which keeps distances derived from it
// above zero.
Ball ballAround(const Mesh& mesh) {
    if (mesh.vertices.empty()) return {vec3(0), 1};
    vec3 low(farAway), high(-farAway);
    for (const Vertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {(low + high) / 2.f, glm::distance(low, high) / 2};
}

// The key light's own view of what the camera sees.
Shot lampShot(const Mesh& mesh, const Shot& shot, vec3 toLight) {
    const float halfHeight = glm::distance(shot.eye, shot.target) * std::tan(glm::radians(shot.fieldOfView) / 2);
    const Ball framed{shot.target, 1.5f * halfHeight * std::hypot(1.f, float(shot.width) / shot.height)};
    // The smaller ball wins, so a close view of a large mesh spends the lamp's samples around what
    // the camera frames. Whatever falls outside the lamp's picture counts as lit.
    const Ball ball = std::ranges::min(ballAround(mesh), framed, {}, &Ball::radius);
    const int size = std::max(shot.width, shot.height);
    // Seen from 12 radii away, the ball reaches asin(1 / 12) = 4.8 degrees off the axis, just
    // within the 5 that a field of view of 10 allows. Back faces are on, so triangles of either
    // winding cast shadows.
    return {ball.centre + toLight * ball.radius * 12.f, ball.centre, 10, size, size, 2, 0, {}, true};
}

float unshadowed(const Exposure& lamp, vec3 position, vec3 normal) {
    // The width one lamp sample covers at this depth. The offsets along the normal and in depth
    // grow with it, which keeps a surface from shadowing itself.
    const float texel = lamp.project(position).z / lamp.focalLength;
    const vec3 seen = lamp.project(position + normal * texel * 2.5f) - vec3(0.5f, 0.5f, texel * 2);
    if (seen.x < 0 || seen.y < 0 || seen.x > lamp.width || seen.y > lamp.height) return 1;
    const auto lit = [&](int x, int y) { return float(lamp.at(int(seen.x) + x, int(seen.y) + y).depth > seen.z); };
    const vec2 share = glm::fract(vec2(seen));
    return glm::mix(glm::mix(lit(0, 0), lit(1, 0), share.x), glm::mix(lit(0, 1), lit(1, 1), share.x), share.y);
}

Vertex surfaceAt(const Mesh& mesh, const Hit& hit) {
    const auto blend = [&](auto member) {
        const auto of = [&](int corner) { return mesh.vertices[mesh.indices[hit.corner + corner]].*member; };
        return of(0) * (1 - hit.shares.x - hit.shares.y) + of(1) * hit.shares.x + of(2) * hit.shares.y;
    };
    return {blend(&Vertex::position), glm::normalize(blend(&Vertex::normal)), blend(&Vertex::color)};
}

Color shaded(Color color, vec3 normal, vec3 toEye, vec3 toLight, float lit) {
    constexpr vec3 key{0.42f, 0.35f, 0.22f}, sky{0.68f, 0.69f, 0.78f}, bounce{0.58f, 0.53f, 0.55f};
    constexpr vec3 rim{0.16f, 0.18f, 0.22f}, gleam{0.1f, 0.09f, 0.07f};
    const float facing = glm::dot(normal, toLight);
    const float bands = 0.62f * glm::smoothstep(0.f, 0.14f, facing) + 0.38f * glm::smoothstep(0.48f, 0.62f, facing);
    // The second smoothstep has its edges in falling order: the rim is absent at a facing of 0.3
    // and full at -0.2, on the side turned from the light.
    const float edge = glm::smoothstep(0.62f, 0.8f, 1 - glm::dot(normal, toEye)) * glm::smoothstep(0.3f, -0.2f, facing);
    const float shine = glm::smoothstep(0.93f, 0.985f, glm::dot(normal, glm::normalize(toLight + toEye)));
    // Shadow takes away only the key light and the gleam; the fill and the rim remain.
    const vec3 light = glm::mix(bounce, sky, normal.y / 2 + 0.5f) + key * bands * lit;
    return {glm::min(vec3(color) * light + rim * edge * (0.5f + 0.5f * normal.y) + gleam * shine * lit, 1.f), 1};
}

// Ink lies just outside whatever stands clear of what is behind it. Comparing opposite neighbours lets a surface that
// merely slants away pass.
float inkAt(const Exposure& camera, int x, int y, float reach) {
    const float depth = camera.at(x, y).depth;
    float ink = 0;
    for (vec2 way : {vec2(1, 0), vec2(0, 1), vec2(0.707f, 0.707f), vec2(0.707f, -0.707f)}) {
        const glm::ivec2 step = glm::round(way * reach);
        const float one = camera.at(x + step.x, y + step.y).depth, other = camera.at(x - step.x, y - step.y).depth;
        const float closer = std::min(one, other);
        if (closer >= depth) continue;
        if (depth == farAway) return 1;
        // On a slanting plane one neighbour is as much nearer as the other is farther: depths of
        // 4.9, 5 and 5.1 leave a gap of 0, while 4, 5 and 5 leave 1.
        const float gap = (depth - closer) - std::max(std::max(one, other) - depth, 0.f);
        const float lineWidth = reach * depth / camera.focalLength;
        ink = std::max(ink, 0.85f * glm::smoothstep(2.f, 7.f, gap / lineWidth));
    }
    return ink;
}

} // namespace

Shot orbit(vec3 target, float distance, float yaw, float pitch, int width, int height) {
    // At 90 degrees the view would run along the up vector, and lookAtLH could find no sideways
    // axis.
    const float around = glm::radians(yaw), above = glm::radians(std::clamp(pitch, -89.f, 89.f));
    const vec3 way(std::sin(around) * std::cos(above), std::sin(above), std::cos(around) * std::cos(above));
    return {.eye = target + way * distance, .target = target, .width = width, .height = height};
}

Shot framing(const Mesh& mesh, float yaw, float pitch, int width, int height, float margin) {
    const Ball ball = ballAround(mesh);
    Shot shot = orbit(ball.centre, ball.radius * 6, yaw, pitch, width, height);
    if (mesh.vertices.empty()) return shot;
    const mat4 view = glm::lookAtLH(shot.eye, shot.target, vec3(0, 1, 0));
    vec2 low(farAway), high(-farAway);
    for (const Vertex& vertex : mesh.vertices) {
        const vec3 seen = view * vec4(vertex.position, 1);
        low = glm::min(low, vec2(seen) / seen.z);
        high = glm::max(high, vec2(seen) / seen.z);
    }
    // The eye stays where the orbit put it; the camera only turns towards the middle of the slopes
    // measured above.
    shot.target = glm::inverse(view) * vec4(vec3((low + high) / 2.f, 1) * ball.radius * 6.f, 1);
    // A margin of 0.05 leaves 0.9 of the picture, so a half slope of 0.09 becomes 0.1, a field of
    // view of 11.4 degrees. The margin must stay below 0.5.
    const vec2 half = (high - low) / 2.f / (1 - 2 * margin);
    shot.fieldOfView = 2 * glm::degrees(std::atan(std::max(half.y, half.x * height / width)));
    return shot;
}

Image photograph(const Mesh& mesh, const Shot& shot) {
    const Exposure camera(mesh, shot);
    // The view's rotation is orthonormal, so its transpose is its inverse and takes the direction
    // from the camera's axes to the mesh's.
    const vec3 toLight = glm::normalize(glm::transpose(glm::mat3(camera.view)) * shot.toLight);
    const Exposure lamp(mesh, lampShot(mesh, shot, toLight));

    Image image(camera.width, camera.height);
    for (int y = 0; y < camera.height; ++y)
        for (int x = 0; x < camera.width; ++x) {
            Color& pixel = image.at(x, y);
            if (const Hit& hit = camera.at(x, y); hit.corner >= 0) {
                const Vertex surface = surfaceAt(mesh, hit);
                const vec3 toEye = glm::normalize(shot.eye - surface.position);
                const bool isBack = shot.backFaces && glm::dot(surface.normal, toEye) < 0;
                const vec3 normal = isBack ? -surface.normal : surface.normal;
                pixel = shaded(surface.color, normal, toEye, toLight, unshadowed(lamp, surface.position, normal));
            }
            // Empty samples are inked too, since the line around the silhouette lies on them.
            if (shot.outline > 0)
                pixel = over({vec3(palette::ink), inkAt(camera, x, y, shot.outline * shot.samples)}, pixel);
        }
    return shrunk(image, shot.samples);
}

} // namespace art
