// Joining, moving, painting and shading meshes. Whatever takes a mesh by value returns the changed mesh, so calls nest:
//     append(hat, moved(painted(lathe(profile, 12), palette::ink), {0, 1.7f, 0}));
#pragma once

#include "kit/model.h"

#include <array>
#include <functional>

namespace art {

// Euler angles in degrees, applied about z, then x, then y. A positive turn about y takes +z towards +x.
quat turn(vec3 degrees);
mat4 placement(vec3 position, quat rotation = {1, 0, 0, 0}, vec3 scale = vec3(1));
// The model-space matrix of every node at rest.
std::vector<mat4> restMatrices(const Model& model);

// Lighter above 1, darker below; alpha is kept.
Color shade(Color color, float factor);
// From sRGB to linear light.
Color toLinear(Color color);

// The triangle that starts at this place in the indices.
using Corners = std::array<Vertex, 3>;
Corners cornersAt(const Mesh& mesh, std::size_t first);
vec3 centreOf(const Corners& corners);

void append(Mesh& mesh, const Mesh& part);
// A flat face with vertices of its own.
void addTriangle(Mesh& mesh, vec3 a, vec3 b, vec3 c, Color color = Color(1));
void addQuad(Mesh& mesh, vec3 a, vec3 b, vec3 c, vec3 d, Color color = Color(1));

// A mirroring matrix keeps the faces pointing outwards.
Mesh transformed(Mesh mesh, const mat4& matrix);
Mesh moved(Mesh mesh, vec3 offset);
Mesh rotated(Mesh mesh, vec3 degrees);
Mesh scaled(Mesh mesh, vec3 factors);
Mesh mirroredInX(Mesh mesh);
// Inside out.
Mesh flipped(Mesh mesh);
// Moves every vertex. The normals stay as they were: shade afterwards.
Mesh warped(Mesh mesh, const std::function<vec3(vec3)>& newPosition);

Mesh painted(Mesh mesh, Color color);
Mesh painted(Mesh mesh, const std::function<Color(const Vertex&)>& colorOf);
// One colour for each triangle, with crisp borders; the shading is kept.
Mesh paintedByFace(const Mesh& mesh, const std::function<Color(vec3 centre, vec3 normal)>& colorOf);

Mesh flatShaded(const Mesh& mesh);
// Faces that meet at a point share its normal, unless they differ by more than the crease angle.
Mesh smoothShaded(const Mesh& mesh, float creaseDegrees = 180);
// Merges identical vertices, and drops unused ones and triangles without area.
Mesh welded(const Mesh& mesh);
// Only the triangles that pass the test.
Mesh filtered(const Mesh& mesh, const std::function<bool(vec3 centre, vec3 normal)>& keep);

struct Bounds {
    vec3 low, high;
};
Bounds boundsOf(const Mesh& mesh);
inline int triangleCount(const Mesh& mesh) {
    return static_cast<int>(mesh.indices.size() / 3);
}
// Of a closed mesh; negative when it is inside out.
float volumeOf(const Mesh& mesh);

} // namespace art
