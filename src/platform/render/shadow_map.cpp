/*
 * Fits a square patch of the scene, seen along the key light, to a depth texture of 1536 texels a
 * side. ShadowMap::begin sets the matrix and the texel size and leaves the framebuffer bound for
 * the casters, so it must run before the other methods give anything useful. Each call replaces
 * the last patch.
 */
#include "platform/render/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace kestrava {
namespace {

constexpr int resolution = 1536;
constexpr float smallestRadius = 6; // metres
constexpr float largestRadius = 36;
constexpr float depthReach = 80;

struct Patch {
    glm::vec3 center;
    float radius;
};

Patch choosePatch(const DrawList& list) {
    const Viewpoint& viewpoint = list.viewpoint;
    Bounds figures;
    for (const MeshDraw& draw : list.meshes)
        if (draw.figure && draw.inView && draw.distance < 2 * largestRadius) figures.include(draw.bounds);
    if (figures.empty()) return {viewpoint.position + viewpoint.forward * 20.f, 24};

    // The radius grows in steps, since any change to it makes the edges of shadows crawl.
    const float wanted =
        std::max(glm::length(figures.size()) * 0.5f + 3, glm::distance(viewpoint.position, figures.center()) * 0.7f);
    // A wanted radius of 10 goes through 6 and 8.52 and settles at about 12.1.
    float radius = smallestRadius;
    while (radius < wanted && radius < largestRadius) radius *= 1.42f;
    return {figures.center(), radius};
}

} // namespace

ShadowMap::ShadowMap() : framebuffer(glm::ivec2(resolution)) {
    gl::bindSmooth(depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, resolution, resolution);
    // Sampling then yields the result of a depth comparison instead of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    framebuffer.addTexture(GL_DEPTH_ATTACHMENT, depth.id());
}

void ShadowMap::begin(const DrawList& list) {
    const auto [center, radius] = choosePatch(list);
    // A radius of 24 metres gives 48 / 1536, about 3 centimetres a texel.
    metresPerTexel = 2 * radius / resolution;

    const glm::vec3 toLight = glm::normalize(list.lighting.keyDirection);
    // lookAt breaks down when the up vector is parallel to the view, so a nearly vertical light
    // takes the z axis instead.
    const glm::vec3 up = std::abs(toLight.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    const glm::mat4 turn = glm::lookAt(glm::vec3(0), -toLight, up);
    // Moving by whole texels keeps still shadows still.
    const glm::vec3 middle = glm::round(glm::vec3(turn * glm::vec4(center, 1)) / metresPerTexel) * metresPerTexel;
    lightMatrix = glm::ortho(middle.x - radius, middle.x + radius, middle.y - radius, middle.y + radius,
                             middle.z - depthReach, middle.z + depthReach) *
                  turn;

    // A texture must not be bound for sampling while it is drawn into.
    glBindTexture(GL_TEXTURE_2D, 0);
    framebuffer.bind();
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::bindTexture() const {
    glBindTexture(GL_TEXTURE_2D, depth.id());
}

glm::mat4 ShadowMap::worldToTexture() const {
    // Maps clip space, -1 to 1, onto 0 to 1 on all three axes, so depth can be compared as well as
    // looked up.
    return glm::scale(glm::translate(glm::mat4(1), glm::vec3(0.5f)), glm::vec3(0.5f)) * lightMatrix;
}

} // namespace kestrava
