// What one camera has to draw in one frame, read out of the scene. The painters know nothing else of the scene.
#pragma once

#include "platform/render/mesh.h"
#include "platform/render/sky.h"

#include <array>
#include <memory>
#include <vector>

namespace kestrava {

class Camera;
struct Texture;

struct Viewpoint {
    glm::mat4 worldToClip;
    glm::mat4 skyToClip;
    glm::vec3 position, right, up, forward;
    glm::vec2 size; // pixels
    float time = 0; // seconds of game time, for wind and water
};

struct MeshDraw {
    SharedMesh mesh;
    std::vector<glm::mat4> toWorld; // one for each bone, or a single one for a rigid mesh
    Bounds bounds;
    glm::vec4 tint{1};
    bool figure = false;
    bool outlined = false;
    bool inView = false; // if not, it is listed for its shadow
    float distance = 0;

    Bounds partBounds(std::size_t part) const {
        return mesh->skinned() ? bounds : mesh->partBounds(part).transformed(toWorld.front());
    }
};

// A sprite or a particle.
struct QuadDraw {
    std::shared_ptr<const Texture> texture; // none for a plain disc
    glm::vec3 center, halfRight, halfUp;
    glm::vec4 color; // premultiplied
    bool onTop = false;
    int order = 0;
    float distance = 0;
};

struct LightDraw {
    glm::vec3 position;
    float range;
    glm::vec3 color;
};

struct DrawList {
    Viewpoint viewpoint;
    Sky lighting;
    std::vector<MeshDraw> meshes; // figures first, and nearest first
    std::vector<QuadDraw> quads;  // in painting order
    std::vector<LightDraw> lights;
};

DrawList gatherDrawList(const Camera& camera, glm::ivec2 size);

} // namespace kestrava
