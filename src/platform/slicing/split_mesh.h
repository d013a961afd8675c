// Cuts a posed mesh in two. It touches no scene object, so any thread may call it.
//
// A mesh may be many overlapping shells with open patches laid over them: every closed outline gets a cap of its own,
// and open ones get none. The halves keep the rest pose and the skin weights, so they go on following the bones.
#pragma once

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace kestrava {

struct Plane {
    static Plane through(vec3 point, vec3 normal) { return {normal, -glm::dot(normal, point)}; }
    // Metres; positive on the side that the normal points to.
    float heightOf(vec3 point) const { return glm::dot(normal, point) + distance; }

    vec3 normal = axis::up;
    float distance = 0;
};

// Where the skin of a bone goes: wholly to one half, wherever it may be at the moment, or as the plane divides it.
enum class CutSide { Negative, Divided, Positive };

struct MeshCut {
    Plane plane;
    std::vector<mat4> skin;     // the pose, as MeshView::skinMatrices() gives it
    std::vector<CutSide> bones; // those that it lacks are divided
    Color capColor{1};
};

// When the plane misses or only grazes the mesh, one half is the mesh itself and the other is none.
struct MeshHalves {
    SharedMesh negative;
    SharedMesh positive;
};

MeshHalves splitMesh(const SharedMesh& mesh, const MeshCut& cut);

} // namespace kestrava
