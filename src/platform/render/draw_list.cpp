/*
 * Reads the running components of the scene into the lists that one camera's frame is painted
 * from. The viewpoint is worked out first, because culling, distances and camera-facing quads are
 * taken from it. Meshes, quads and lights are then gathered in turn, each filtered by the layers
 * the camera sees. Meshes out of view stay listed, and quads and lights are not tested against the
 * view. The sort of the meshes also decides which of them get the detail budget.
 */
#include "platform/render/draw_list.h"

#include "platform/core/game_clock.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_view.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/point_light.h"
#include "platform/render/sprite_view.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace kestrava {
namespace {

// Shares of the view's height.
constexpr float closeUpSize = 0.3f;    // from here on a mesh shows its finest level; each halving is a level coarser
constexpr float outlinedSize = 0.025f; // of one metre
// Triangles. When the camera is among a crowd, the nearest have their finer levels until this is spent.
constexpr std::size_t detailBudget = 30'000;

Viewpoint viewpointOf(const Camera& camera, vec2 size) {
    const SceneObject& object = camera.object();
    const float aspect = size.x / size.y;
    // Only the camera's rotation goes into the sky's matrix, so the sky stays put however far the
    // camera moves. The lens is a perspective one even for an orthographic camera.
    const mat4 skyLens = glm::perspective(glm::radians(camera.fieldOfView), aspect, 0.01f, 10.f);
    return {.worldToClip = camera.worldToClip(aspect),
            .skyToClip = skyLens * glm::mat4_cast(glm::inverse(object.rotation())),
            .position = object.position(),
            .right = object.right(),
            .up = object.up(),
            .forward = object.forward(),
            .size = size,
            .time = static_cast<float>(GameClock::now())};
}

// The share of the view's height that something this long takes at this distance.
float apparentSize(const Camera& camera, float length, float distance) {
    // orthographicSize is half the view's height: with 5, one metre takes 0.1 of it at any
    // distance.
    if (camera.orthographicSize > 0) return length / (2 * camera.orthographicSize);
    return length / (2 * std::max(distance, 0.01f) * std::tan(glm::radians(camera.fieldOfView) / 2));
}

std::size_t levelOfDetail(const MeshView& view, float size) {
    std::size_t level = 0;
    // A size of 0.1 is below 0.3 and 0.15 but not below 0.075, which gives level 2. Size 0 runs to
    // the end and is cut back to the coarsest level, as is a forced level that is too high. The
    // levels must not be empty.
    for (float needed = closeUpSize; size < needed && level < view.levels.size(); needed /= 2) ++level;
    return std::min(view.forcedLevel.value_or(level), view.levels.size() - 1);
}

// Measured at rest, so that the level does not flicker with the pose.
float lengthOf(const MeshDraw& draw) {
    // The length of the first matrix's y axis stands for the whole scale, so this counts on even
    // scaling.
    const vec3 extent = draw.mesh->bounds().size() * glm::length(vec3(draw.toWorld.front()[1]));
    return std::max({extent.x, extent.y, extent.z});
}

void gatherMeshes(const Camera& camera, DrawList& list) {
    const Frustum frustum(list.viewpoint.worldToClip);
    std::vector<std::pair<MeshDraw, const MeshView*>> found;
    for (const MeshView* view : MeshView::allRunning()) {
        if (!camera.sees(view->object().layer) || !view->mesh()) continue;
        MeshDraw draw{view->mesh(), view->skinMatrices(), {}, view->tint, view->figure};
        draw.bounds = draw.mesh->posedBounds(draw.toWorld);
        if (draw.bounds.empty()) continue;
        draw.inView = frustum.touches(draw.bounds);
        draw.distance = glm::distance(list.viewpoint.position, draw.bounds.center());
        draw.outlined = view->figure && apparentSize(camera, 1, draw.distance) > outlinedSize;
        found.emplace_back(std::move(draw), view);
    }
    // By their far sides, so that wide ground comes after what stands on it and its hidden pixels cost little.
    std::ranges::stable_sort(found, {}, [](const auto& entry) {
        // False sorts before true, so figures lead. Flat ground 100 m square and centred 10 m away
        // counts as 81 m, a 1 m crate at 20 m as 21 m, so the crate comes first.
        const MeshDraw& draw = entry.first;
        return std::pair(!draw.figure, draw.distance + glm::length(draw.bounds.size()) / 2);
    });

    std::size_t detailSpent = 0;
    for (auto& [draw, view] : found) {
        // The budget is checked before it is charged, so the mesh that crosses it keeps its level:
        // with 29,000 spent, one of 5,000 triangles still gets in. Size 0 asks for the coarsest
        // level.
        const bool affordable = draw.inView && detailSpent < detailBudget;
        const std::size_t level =
            levelOfDetail(*view, affordable ? apparentSize(camera, lengthOf(draw), draw.distance) : 0);
        draw.mesh = view->levels[level];
        if (draw.inView) view->levelShown = level;
        // The coarsest level is free, so a mesh with a single level never uses up the budget.
        if (draw.mesh != view->levels.back()) detailSpent += draw.mesh->triangleCount();
        list.meshes.push_back(std::move(draw));
    }
}

vec4 premultiplied(Color color) {
    return vec4(vec3(color), 1) * color.a;
}

QuadDraw quadOf(const SpriteView& view, const Viewpoint& viewpoint) {
    const mat4& toWorld = view.object().worldMatrix();
    vec3 right = toWorld[0], up = toWorld[1];
    if (view.facesCamera) {
        right = viewpoint.right * glm::length(right);
        up = viewpoint.up * glm::length(up);
    }
    return {view.sprite, toWorld[3], right * view.size.x / 2.f, up * view.size.y / 2.f, premultiplied(view.color),
            view.onTop,  view.order};
}

// The particle's right and up, each as long as a share of its size.
std::pair<vec3, vec3> axesOf(const Particle& particle, const ParticleStyle& style, const Viewpoint& viewpoint) {
    using enum ParticleStyle::Facing;
    // In degrees. With a quirk of 0.5, a spin of 40 and an age of 2 this is 130; on landing it
    // becomes 90 and stays there.
    const float turn = particle.quirk * (180 + (particle.landed ? 0 : style.spin * particle.age));
    if (particle.landed || style.facing == Ground) {
        const quat flat = fromEuler({90, turn, 0});
        const float widening = particle.landed ? style.splash : 1;
        return {flat * axis::right * widening, flat * axis::up * widening};
    }
    if (style.facing == Tumbling) {
        const quat tumble = fromEuler({turn, turn * 0.6f, particle.quirk * 500});
        return {tumble * axis::right, tumble * axis::up};
    }
    // As long as the speed seen across the view. It vanishes for a particle that rests or flies
    // straight along the view; that one has no direction to normalize and takes the roll below
    // instead.
    const vec3 across = glm::cross(particle.velocity, viewpoint.forward);
    if (style.facing == Flight && glm::length(across) > 0.01f) {
        const vec3 right = glm::normalize(across);
        // The caller multiplies by the size, so dividing by it here makes the added length depend
        // on speed alone. At size 0.1, speed 10 and stretch 0.05 the factor is 6: the quad is 0.6
        // long, 0.1 of its own and 0.5 of stretch.
        return {right,
                glm::cross(viewpoint.forward, right) * (1 + glm::length(across) * style.stretch / particle.size)};
    }
    const quat roll = glm::angleAxis(glm::radians(turn), viewpoint.forward);
    return {roll * viewpoint.right, roll * viewpoint.up};
}

QuadDraw quadOf(const Particle& particle, const ParticleStyle& style, const Viewpoint& viewpoint) {
    constexpr vec3 clearOfGround{0, 0.022f, 0};
    const float age = particle.age / particle.life;
    // Growth slows down, as a pool's or a puff's does.
    const float radius = particle.size / 2 * glm::mix(1.f, style.endSize, age * (2 - age));
    vec4 color = premultiplied(style.color * glm::mix(Color(1), style.endColor, age));
    // The colour is premultiplied, so all four components fade together. With a fadeOut of 0.25
    // the last quarter of the life fades: at age 0.9 the factor is 0.4.
    if (style.fadeOut > 0) color *= std::min((1 - age) / style.fadeOut, 1.f);
    // With premultiplied blending, zero alpha hides nothing behind the quad and only adds its
    // colour. This has to follow the premultiplying, which would otherwise turn the colour black.
    if (style.glows) color.a = 0;
    const auto [right, up] = axesOf(particle, style, viewpoint);
    return {style.sprite, particle.position + clearOfGround, right * radius, up * radius, color};
}

void gatherQuads(const Camera& camera, DrawList& list) {
    const auto add = [&](QuadDraw quad, const Component& source) {
        // All of an emitter's particles count as equally far, which keeps them in one batch.
        quad.distance = glm::distance(list.viewpoint.position, source.object().position());
        list.quads.push_back(std::move(quad));
    };
    for (const SpriteView* view : SpriteView::allRunning())
        if (view->sprite && camera.sees(view->object().layer)) add(quadOf(*view, list.viewpoint), *view);
    for (const ParticleEmitter* emitter : ParticleEmitter::allRunning()) {
        if (!camera.sees(emitter->object().layer)) continue;
        for (const Particle& particle : emitter->particles())
            add(quadOf(particle, emitter->style, list.viewpoint), *emitter);
    }
    // Quads on top are painted last, then lower orders go before higher ones, then far before
    // near. Being stable, the sort does not mix the particles of two emitters that are equally
    // far.
    std::ranges::stable_sort(list.quads, {},
                             [](const QuadDraw& quad) { return std::tuple(quad.onTop, quad.order, -quad.distance); });
}

void gatherLights(const Camera& camera, DrawList& list) {
    for (const PointLight* light : PointLight::allRunning())
        if (camera.sees(light->object().layer) && light->range > 0)
            list.lights.push_back({light->object().position(), light->range, light->color});
}

} // namespace

DrawList gatherDrawList(const Camera& camera, glm::ivec2 size) {
    DrawList list{.viewpoint = viewpointOf(camera, size)};
    if (const SharedSky sky = camera.skyInUse()) list.lighting = *sky;
    gatherMeshes(camera, list);
    gatherQuads(camera, list);
    gatherLights(camera, list);
    return list;
}

} // namespace kestrava
