/*
 * Draws a list's meshes with OpenGL in passes that build on one another. castShadows() settles
 * whether shadows are cast, poses the skinned parts in world space and fills the shadow map;
 * drawSolid() and drawBlended() then use all three results. Every pass goes through prepare(),
 * which picks a program by its feature bits and describes the view to it when the program changes.
 * Poses are looked up by the address of their MeshDraw, so the list must stay in place and
 * unchanged from castShadows() to the last pass.
 */
#include "platform/render/mesh_painter.h"

#include "platform/render/surface_shader.h"

#include <glm/gtc/matrix_access.hpp>

#include <algorithm>
#include <thread>

namespace kestrava {
namespace {

// A figure's solid parts cast even if their material does not ask for it; its blended parts cast
// only if it does.
bool castsShadow(const MeshDraw& draw, const Material& material) {
    return material.castsShadow || (draw.figure && !material.blended);
}

// A caster counts even out of view, because its shadow may fall into it. Figures take no shadows,
// so a view of figures alone needs no shadow map.
bool needsShadows(const DrawList& list) {
    const auto casts = [](const MeshDraw& draw) {
        return std::ranges::any_of(draw.mesh->parts(), [&](auto& part) { return castsShadow(draw, part.material); });
    };
    const auto receives = [](const MeshDraw& draw) { return draw.inView && !draw.figure; };
    return shadowsEnabled() && std::ranges::any_of(list.meshes, casts) && std::ranges::any_of(list.meshes, receives);
}

// Unlit and water materials return early and take no further bits here. drawSurfaces() may still
// add LanternLitSurface, and prepare() SwayingSurface.
unsigned surfaceFeatures(const MeshDraw& draw, const Material& material, bool glossy, bool shadowsCast) {
    const unsigned blending = material.blended ? BlendedSurface : 0u;
    if (material.unlit) return blending | UnlitSurface;
    if (material.water) return blending | WaterSurface;

    unsigned features = blending;
    if (material.doubleSided) features |= TwoSidedSurface;
    if (draw.figure) features |= FigureSurface;
    if (glossy && !material.blended && material.sway == 0) features |= GlossySurface;
    if (shadowsCast && !draw.figure) features |= ShadowedSurface;
    return features;
}

struct LightsOnMesh {
    std::vector<glm::vec4> places, colors;
};

LightsOnMesh lightsReaching(const DrawList& list, const Bounds& bounds) {
    // The choice does not depend on the camera, so no light comes and goes as it moves.
    std::vector<std::pair<float, const LightDraw*>> reaching;
    for (const LightDraw& light : list.lights) {
        // 0 at the light, 1 where it has faded out: a light of range 6 whose distance to the
        // bounds is 3 gets 0.5 and stays, and at 6 it is dropped.
        const float falloff = bounds.distanceTo(light.position) / light.range;
        if (falloff < 1) reaching.emplace_back(falloff, &light);
    }
    // The nearest in proportion to their range survive the cut. Equal ones keep the list's order,
    // so they do not swap places between frames that list them alike.
    std::ranges::stable_sort(reaching, {}, [](const auto& entry) { return entry.first; });
    if (reaching.size() > maxLightsOnMesh) reaching.resize(maxLightsOnMesh);

    LightsOnMesh lights;
    for (const auto& [falloff, light] : reaching) {
        lights.places.emplace_back(light->position, 1 / light->range);
        lights.colors.emplace_back(light->color, 0);
    }
    return lights;
}

void setLights(gl::Program& program, const LightsOnMesh& lights) {
    // Leaving the old values is harmless, since without lights drawSurfaces() does not ask for
    // LanternLitSurface.
    if (lights.places.empty()) return;
    program.set("lightCount", static_cast<int>(lights.places.size()));
    program.set("lightPlaces", lights.places);
    program.set("lightColors", lights.colors);
}

// Posing a battle's figures takes a millisecond or two, on the thread that everything else waits for. A thread is
// only worth starting for a few thousand vertices.
constexpr std::size_t posingThreads = 4;
constexpr std::size_t verticesForAThread = 5000;

// A mirroring matrix, such as a scale of (-1, 1, 1) with its determinant of -1, reverses the
// winding of triangles on the screen, so the front face is swapped with it. Only the first matrix
// is looked at, which for a skinned mesh speaks for all its bones.
void cull(GLenum side, const MeshDraw& draw) {
    glEnable(GL_CULL_FACE);
    glCullFace(side);
    const bool mirrored = glm::determinant(glm::mat3(draw.toWorld.front())) < 0;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

} // namespace

void MeshPainter::castShadows(const DrawList& list) {
    shadowsCast = needsShadows(list);
    // Reads shadowsCast, so it comes after that is set, and before the early return, because the
    // later passes need the poses even without shadows.
    poseFigures(list);
    if (!shadowsCast) return;

    // Forgetting the program makes prepare() bind one and describe the view afresh, as the
    // programs still hold an earlier list's values.
    programInUse = nullptr;
    shadowMap.begin(list);
    glEnable(GL_POLYGON_OFFSET_FILL);
    const Frustum patch(shadowMap.worldToClip());
    for (const MeshDraw& draw : list.meshes) {
        // Scenery must not shade its own lit side; a figure's shadow must start at its feet.
        const float bias = draw.figure ? -0.5f : 1.5f;
        glPolygonOffset(bias, 3 * bias);
        for (std::size_t part = 0; part < draw.mesh->parts().size(); ++part) {
            const Material& material = draw.mesh->parts()[part].material;
            if (!castsShadow(draw, material) || !patch.touches(draw.partBounds(part))) continue;
            GpuPart& silhouette = meshes.of(draw.mesh).parts[part];
            // prepare() may have just set the camera's worldToClip through describeView(), so the
            // shadow map's has to replace it afterwards.
            prepare(ShadowCaster, list, draw, material).set("worldToClip", shadowMap.worldToClip());
            // Scenery keeps both sides of its closed pieces too, since its lit faces are where it shades itself.
            if (draw.figure) cull(GL_FRONT, draw);
            const PosedPart* pose = posed(draw, part, true);
            silhouette.drawClosedSilhouette(pose);
            // Open pieces have no inside to hide, so both their sides are drawn.
            glDisable(GL_CULL_FACE);
            silhouette.drawOpenSilhouette(pose);
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshPainter::drawSolid(const DrawList& list) {
    programInUse = nullptr;
    shadowMap.bindTexture();
    // A software renderer makes the first drawing that reads the shadow map wait until everything sent before it has
    // been drawn, so the scenery, which reads it, comes straight after the shadows; the figures and their ink, which
    // take longest to send, come last. Each flush lets the rasteriser start on what it has while the rest is sent.
    for (const MeshDraw& draw : list.meshes)
        if (draw.inView && !draw.figure) drawSurfaces(list, draw, false);
    glFlush();
    for (const MeshDraw& draw : list.meshes)
        if (draw.inView && draw.figure) drawSurfaces(list, draw, false);
    glFlush();
    for (const MeshDraw& draw : list.meshes)
        if (draw.inView && draw.outlined) drawOutline(list, draw);
}

void MeshPainter::drawBlended(const DrawList& list) {
    programInUse = nullptr;
    shadowMap.bindTexture();
    glEnable(GL_BLEND);
    // Blended surfaces leave no depth, so one does not hide another drawn after it. Writing must
    // be turned on again below, or later depth clears would do nothing either.
    glDepthMask(GL_FALSE);
    for (auto draw = list.meshes.rbegin(); draw != list.meshes.rend(); ++draw)
        if (draw->inView) drawSurfaces(list, *draw, true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void MeshPainter::drawSurfaces(const DrawList& list, const MeshDraw& draw, bool blended) {
    const Frustum view(list.viewpoint.worldToClip);
    for (std::size_t index = 0; index < draw.mesh->parts().size(); ++index) {
        const Material& material = draw.mesh->parts()[index].material;
        // The two passes call this with opposite values, so a part is drawn in exactly one of
        // them.
        if (material.blended != blended) continue;
        const Bounds bounds = draw.partBounds(index);
        if (!view.touches(bounds)) continue;

        const GpuPart& part = meshes.of(draw.mesh).parts[index];
        const LightsOnMesh lights = lightsReaching(list, bounds);
        // The lights are gathered first because having any changes which program is needed. They
        // are chosen for each part, so a large mesh can have different lights at its two ends.
        const unsigned features = surfaceFeatures(draw, material, part.glossy(), shadowsCast) |
                                  (lights.places.empty() ? 0u : LanternLitSurface);
        setLights(prepare(features, list, draw, material), lights);
        // Two-sided parts need this call too, since it also sets which winding counts as the
        // front.
        cull(GL_BACK, draw);
        if (material.doubleSided) glDisable(GL_CULL_FACE);
        part.drawSurface(posed(draw, index, false));
    }
}

// The far side of a slightly swollen copy shows around the figure as a line.
void MeshPainter::drawOutline(const DrawList& list, const MeshDraw& draw) {
    // Once is enough for the whole draw, as nothing in the loop changes culling. It also turns
    // culling back on if a two-sided surface left it off.
    cull(GL_FRONT, draw);
    for (std::size_t part = 0; part < draw.mesh->parts().size(); ++part) {
        const Material& material = draw.mesh->parts()[part].material;
        if (material.blended) continue;
        prepare(InkOutline, list, draw, material);
        meshes.of(draw.mesh).parts[part].drawHull(posed(draw, part, true));
    }
}

gl::Program& MeshPainter::prepare(unsigned features, const DrawList& list, const MeshDraw& draw,
                                  const Material& material) {
    // Added here rather than by the callers, so that a swaying part's shadow, surface and outline
    // all get it.
    if (material.sway > 0) features |= SwayingSurface;
    if (!programs.contains(features))
        programs.try_emplace(features, surfaceVertexShader(features), surfaceFragmentShader(features));
    // A std::map does not move its elements when it grows, so programInUse stays valid as programs
    // are added.
    gl::Program& program = programs.at(features);
    if (&program != programInUse) {
        programInUse = &program;
        program.use();
        describeView(program, list);
    }

    // Skinned vertices were already brought to the world when they were posed; a second matrix
    // would move them twice.
    const glm::mat4 toWorld = draw.mesh->skinned() ? glm::mat4(1) : draw.toWorld.front();
    const std::array<glm::vec4, 3> rows{glm::row(toWorld, 0), glm::row(toWorld, 1), glm::row(toWorld, 2)};
    program.set("toWorld", rows);
    program.set("tint", draw.tint);
    program.set("glow", material.glow);
    program.set("fogAmount", material.fog);
    program.set("movement", material.water ? material.swell : material.sway);
    return program;
}

// Works in three steps: slots are handed out on this thread, vertices are posed on several, and
// the results are uploaded on this one again.
void MeshPainter::poseFigures(const DrawList& list) {
    struct Posing {
        PosedPart* into;
        std::span<const Vertex> vertices;
        std::span<const glm::mat4> skin;
        const gl::VertexArray* source;
    };
    // Frees every slot for reuse, while the PosedParts and their buffers stay in posedParts.
    posedForList.clear();
    std::vector<Posing> posings;
    const auto add = [&](const MeshDraw& draw, std::size_t part, bool hull) {
        const auto [vertices, source] = meshes.of(draw.mesh).parts[part].poseSource(hull);
        posings.push_back({&slotFor(draw, part, hull), vertices, draw.toWorld, source});
    };
    for (const MeshDraw& draw : list.meshes) {
        if (!draw.mesh->skinned()) continue;
        for (std::size_t part = 0; part < draw.mesh->parts().size(); ++part) {
            const Material& material = draw.mesh->parts()[part].material;
            if (draw.inView) add(draw, part, false);
            // The outline and the shadow share one hull pose. A figure out of view is still posed
            // here if it casts a shadow.
            if ((draw.inView && draw.outlined && !material.blended) || (shadowsCast && castsShadow(draw, material)))
                add(draw, part, true);
        }
    }

    std::size_t vertices = 0;
    for (const Posing& posing : posings) vertices += posing.vertices.size();
    // 4,000 vertices give 0, raised to 1; 12,000 give 2; 60,000 give 12, cut to 4. The calling
    // thread is one of them.
    const std::size_t threads = std::clamp<std::size_t>(vertices / verticesForAThread, 1, posingThreads);
    const auto pose = [&](std::size_t first) {
        // Each thread takes every threads-th entry: of three, thread 1 poses entries 1, 4, 7 and
        // so on. No entry is shared and each has its own slot, so no lock is needed.
        for (std::size_t index = first; index < posings.size(); index += threads)
            posings[index].into->pose(posings[index].vertices, posings[index].skin);
    };
    {
        // The helpers are joined where this block ends, so all poses are finished before the
        // upload.
        std::vector<std::jthread> helpers;
        for (std::size_t thread = 1; thread < threads; ++thread) helpers.emplace_back(pose, thread);
        pose(0);
    }
    // OpenGL calls belong on the thread that holds the context, so the helpers do not upload.
    for (const Posing& posing : posings) posing.into->upload(*posing.source);
}

PosedPart& MeshPainter::slotFor(const MeshDraw& draw, std::size_t part, bool hull) {
    PosedPart*& slot = posedForList[{&draw, part, hull}];
    if (!slot) {
        // The new key is already counted: as the third entry it makes the size 3 and takes
        // posedParts[2]. The parts are held by pointer, so slots handed out earlier survive the
        // vector's growth.
        if (posedForList.size() > posedParts.size()) posedParts.push_back(std::make_unique<PosedPart>());
        slot = posedParts[posedForList.size() - 1].get();
    }
    return *slot;
}

const PosedPart* MeshPainter::posed(const MeshDraw& draw, std::size_t part, bool hull) {
    if (!draw.mesh->skinned()) return nullptr;
    if (const auto found = posedForList.find({&draw, part, hull}); found != posedForList.end()) return found->second;
    // Not foreseen by poseFigures().
    PosedPart& slot = slotFor(draw, part, hull);
    const auto [vertices, source] = meshes.of(draw.mesh).parts[part].poseSource(hull);
    slot.pose(vertices, draw.toWorld);
    slot.upload(*source);
    return &slot;
}

void MeshPainter::describeView(gl::Program& program, const DrawList& list) const {
    const Viewpoint& viewpoint = list.viewpoint;
    program.set("worldToClip", viewpoint.worldToClip);
    program.set("viewSize", viewpoint.size);
    program.set("eye", viewpoint.position);
    program.set("time", viewpoint.time);
    program.set("worldToShadow", shadowMap.worldToTexture());
    program.set("shadowTexel", shadowMap.texelSize());

    const Sky& sky = list.lighting;
    program.set("keyDirection", glm::normalize(sky.keyDirection));
    program.set("keyColor", sky.keyColor);
    program.set("fillColor", sky.fillColor);
    program.set("bounceColor", sky.bounceColor);
    program.set("rimColor", sky.rimColor);
    const float keySide = glm::dot(sky.keyDirection, viewpoint.right);
    // Points back towards the viewer, raised a little and leaning to the key light's side: a
    // keySide of 0.5 gives 0.5 right, 0.45 up and 1 back before normalizing.
    program.set("reflector", glm::normalize(viewpoint.right * keySide + viewpoint.up * 0.45f - viewpoint.forward));
    program.set("discDirection", sky.discDirection);
    program.set("discColor", sky.discSize > 0 ? sky.discColor : glm::vec3(0));
    program.set("fogColor", sky.horizon);
    const float fogBegins = glm::dot(viewpoint.forward, viewpoint.position) + sky.fogStart;
    // The dot product with (position, 1) is 0 where fog starts and 1 where it ends, measured along
    // the view direction. With a start of 20 and an end of 60, a point 40 ahead gets 0.5. The two
    // distances must differ.
    program.set("fogPlane", glm::vec4(viewpoint.forward, -fogBegins) / (sky.fogEnd - sky.fogStart));
}

} // namespace kestrava
