/*
 * Builds and edits indexed triangle meshes. Edits that concern whole faces go through
 * editedByFace, which gives a callback three unshared corners at a time and then has welded join
 * equal vertices and drop faces without area. Other edits work on a mesh taken by value and change
 * its vertices directly. A face's direction comes from its winding, through areaVector, so
 * flipped, and transformed when it mirrors, reverse the winding along with the normals.
 */
#include "kit/mesh.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <meshoptimizer.h>

#include <array>
#include <limits>

namespace art {
namespace {

// A vector too short to divide by gives straight up, so a degenerate triangle gets a finite normal
// and not NaN.
vec3 unitOrUp(vec3 direction) {
    const float length = glm::length(direction);
    return length > 1e-12f ? direction / length : vec3(0, 1, 0);
}

// The length is twice the triangle's area and the direction is the side it faces: (0,0,0),
// (1,0,0), (0,1,0) give (0,0,1) for an area of 0.5.
vec3 areaVector(const Corners& corners) {
    return glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
}

// Gives each triangle its own corners, lets `edit` change them, and welds the result.
Mesh editedByFace(const Mesh& mesh, const std::function<void(Corners&)>& edit) {
    Mesh result;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        Corners corners = cornersAt(mesh, first);
        edit(corners);
        for (const Vertex& corner : corners) {
            result.indices.push_back(result.vertices.size());
            result.vertices.push_back(corner);
        }
    }
    // Corners that still match in every field become one vertex again. Those that the edit made
    // different stay apart, which is how hard edges and crisp colour borders survive.
    return welded(result);
}

void reverseWinding(Mesh& mesh) {
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3)
        std::swap(mesh.indices[first + 1], mesh.indices[first + 2]);
}

// Points within a tenth of a millimetre count as one.
std::array<long, 3> pointKey(vec3 position) {
    // Scaling and rounding puts 0.50003 and 0.49998 both at 5000, so corners that differ by
    // rounding find the same map entry.
    return {std::lround(position.x * 1e4f), std::lround(position.y * 1e4f), std::lround(position.z * 1e4f)};
}

} // namespace

quat turn(vec3 degrees) {
    const vec3 angles = glm::radians(degrees);
    // Quaternion products act from right to left, so the order of these factors is the order of
    // the turns, read backwards.
    return glm::angleAxis(angles.y, vec3(0, 1, 0)) * glm::angleAxis(angles.x, vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, vec3(0, 0, 1));
}

mat4 placement(vec3 position, quat rotation, vec3 scale) {
    return glm::scale(glm::translate(mat4(1), position) * glm::mat4_cast(rotation), scale);
}

std::vector<mat4> restMatrices(const Model& model) {
    std::vector<mat4> matrices;
    for (const Node& node : model.nodes) {
        const mat4 local = placement(node.position, node.rotation, node.scale);
        // The parent's matrix must already be in the list, so parents have to stand before their
        // children; `at` throws if one does not.
        matrices.push_back(node.parent < 0 ? local : matrices.at(node.parent) * local);
    }
    return matrices;
}

Color shade(Color color, float factor) {
    return {glm::clamp(vec3(color) * factor, 0.f, 1.f), color.a};
}

Color toLinear(Color color) {
    return glm::convertSRGBToLinear(glm::clamp(color, 0.f, 1.f));
}

Corners cornersAt(const Mesh& mesh, std::size_t first) {
    return {mesh.vertices[mesh.indices[first]], mesh.vertices[mesh.indices[first + 1]],
            mesh.vertices[mesh.indices[first + 2]]};
}

vec3 centreOf(const Corners& corners) {
    return (corners[0].position + corners[1].position + corners[2].position) / 3.f;
}

void append(Mesh& mesh, const Mesh& part) {
    // Taken before the insert, because the part's indices count from its own first vertex: with 8
    // vertices already here, its index 2 becomes 10. The part must not be the mesh itself, as a
    // vector cannot insert its own range.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), part.vertices.begin(), part.vertices.end());
    for (const std::uint32_t index : part.indices) mesh.indices.push_back(base + index);
}

void addTriangle(Mesh& mesh, vec3 a, vec3 b, vec3 c, Color color) {
    const vec3 normal = unitOrUp(glm::cross(b - a, c - a));
    append(mesh, {{{a, normal, color}, {b, normal, color}, {c, normal, color}}, {0, 1, 2}});
}

void addQuad(Mesh& mesh, vec3 a, vec3 b, vec3 c, vec3 d, Color color) {
    // Crossing the diagonals gives one normal for all four corners even when they are not quite in
    // one plane. The corners must run round the edge, since the quad is split from a to c.
    const vec3 normal = unitOrUp(glm::cross(c - a, d - b));
    append(mesh,
           {{{a, normal, color}, {b, normal, color}, {c, normal, color}, {d, normal, color}}, {0, 1, 2, 0, 2, 3}});
}

Mesh transformed(Mesh mesh, const mat4& matrix) {
    // Normals need the inverse transpose, or uneven scaling would tilt them off the surface:
    // stretching x by 2 halves a normal's x before it is made unit length again. The matrix has to
    // be invertible, so no axis may be scaled to 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = matrix * vec4(vertex.position, 1);
        vertex.normal = unitOrUp(normalMatrix * vertex.normal);
    }
    // A negative determinant means a mirror image, which turns the winding inwards while the
    // normals still point out.
    if (glm::determinant(glm::mat3(matrix)) < 0) reverseWinding(mesh);
    return mesh;
}

Mesh moved(Mesh mesh, vec3 offset) {
    for (Vertex& vertex : mesh.vertices) vertex.position += offset;
    return mesh;
}

Mesh rotated(Mesh mesh, vec3 degrees) {
    return transformed(std::move(mesh), glm::mat4_cast(turn(degrees)));
}

Mesh scaled(Mesh mesh, vec3 factors) {
    return transformed(std::move(mesh), glm::scale(mat4(1), factors));
}

Mesh mirroredInX(Mesh mesh) {
    return scaled(std::move(mesh), {-1, 1, 1});
}

Mesh flipped(Mesh mesh) {
    for (Vertex& vertex : mesh.vertices) vertex.normal = -vertex.normal;
    reverseWinding(mesh);
    return mesh;
}

Mesh warped(Mesh mesh, const std::function<vec3(vec3)>& newPosition) {
    for (Vertex& vertex : mesh.vertices) vertex.position = newPosition(vertex.position);
    return mesh;
}

Mesh painted(Mesh mesh, Color color) {
    for (Vertex& vertex : mesh.vertices) vertex.color = color;
    return mesh;
}

Mesh painted(Mesh mesh, const std::function<Color(const Vertex&)>& colorOf) {
    // A vertex shared by several faces gets a single colour here, so colours blend across
    // triangles, unlike in paintedByFace. The callback still sees the old colour and can build on
    // it.
    for (Vertex& vertex : mesh.vertices) vertex.color = colorOf(vertex);
    return mesh;
}

Mesh paintedByFace(const Mesh& mesh, const std::function<Color(vec3, vec3)>& colorOf) {
    return editedByFace(mesh, [&](Corners& corners) {
        // The direction comes from the winding and not from the stored normals, so smooth shading
        // does not affect which colour a face gets.
        const Color color = colorOf(centreOf(corners), unitOrUp(areaVector(corners)));
        for (Vertex& corner : corners) corner.color = color;
    });
}

Mesh flatShaded(const Mesh& mesh) {
    return editedByFace(mesh, [](Corners& corners) {
        const vec3 normal = unitOrUp(areaVector(corners));
        for (Vertex& corner : corners) corner.normal = normal;
    });
}

Mesh smoothShaded(const Mesh& mesh, float creaseDegrees) {
    // For each point, the faces that meet there: their normals, and their angles there as weights.
    std::map<std::array<long, 3>, std::vector<vec4>> facesAt;
    const Mesh clean = editedByFace(welded(mesh), [&](Corners& corners) {
        const vec3 normal = unitOrUp(areaVector(corners));
        for (int i = 0; i < 3; ++i) {
            const vec3 point = corners[i].position;
            const float cosine = glm::dot(unitOrUp(corners[(i + 1) % 3].position - point),
                                          unitOrUp(corners[(i + 2) % 3].position - point));
            // Weighting by angle makes the way a flat side is cut up irrelevant: two 45 degree
            // corners count as much as one of 90. The clamp keeps a cosine rounded past 1 from
            // turning acos into NaN.
            facesAt[pointKey(point)].emplace_back(normal, std::acos(glm::clamp(cosine, -1.f, 1.f)));
        }
    });
    // A higher cosine is a smaller angle. The slack lets faces that differ by just the crease
    // angle still join, and at 180 degrees the limit falls below -1, so every face at the point
    // counts.
    const float leastCosine = std::cos(glm::radians(creaseDegrees)) - 1e-4f;
    // Second pass, which needs facesAt complete. A corner sums only the faces close enough to its
    // own, so the two sides of a sharp edge get different normals.
    return editedByFace(clean, [&](Corners& corners) {
        const vec3 normal = unitOrUp(areaVector(corners));
        for (Vertex& corner : corners) {
            vec3 sum(0);
            for (const vec4& face : facesAt[pointKey(corner.position)])
                if (glm::dot(vec3(face), normal) >= leastCosine) sum += vec3(face) * face.w;
            // Opposed faces can cancel out, as on the two sides of a thin plate; the corner then
            // takes its own face's normal.
            corner.normal = glm::length(sum) > 1e-4f ? glm::normalize(sum) : normal;
        }
    });
}

Mesh welded(const Mesh& mesh) {
    std::vector<std::uint32_t> kept;
    // Faces without area go first, so that vertices used by them alone are dropped as well.
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3)
        if (glm::length(areaVector(cornersAt(mesh, first))) > 1e-10f)
            kept.insert(kept.end(), &mesh.indices[first], &mesh.indices[first] + 3);
    if (kept.empty()) return {};

    std::vector<std::uint32_t> remap(mesh.vertices.size());
    Mesh result;
    // Vertices merge only when all their bytes agree: position, normal, colour, joints and
    // weights. Unused vertices get no valid place in `remap`, so the loop below follows the kept
    // indices and not the vertex list.
    result.vertices.resize(meshopt_generateVertexRemap(remap.data(), kept.data(), kept.size(), mesh.vertices.data(),
                                                       mesh.vertices.size(), sizeof(Vertex)));
    for (const std::uint32_t index : kept) {
        result.vertices[remap[index]] = mesh.vertices[index];
        result.indices.push_back(remap[index]);
    }
    return result;
}

Mesh filtered(const Mesh& mesh, const std::function<bool(vec3, vec3)>& keep) {
    return editedByFace(mesh, [&](Corners& corners) {
        if (!keep(centreOf(corners), unitOrUp(areaVector(corners)))) corners.fill(corners[0]); // welding drops it
    });
}

Bounds boundsOf(const Mesh& mesh) {
    // Starts inside out so that the first vertex replaces both ends. An empty mesh keeps low above
    // high.
    Bounds bounds{vec3(std::numeric_limits<float>::max()), vec3(std::numeric_limits<float>::lowest())};
    for (const Vertex& vertex : mesh.vertices)
        bounds = {glm::min(bounds.low, vertex.position), glm::max(bounds.high, vertex.position)};
    return bounds;
}

float volumeOf(const Mesh& mesh) {
    double volume = 0;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const Corners corners = cornersAt(mesh, first);
        // Adds the signed tetrahedron between this face and the mesh's first vertex; what lies
        // outside the shape cancels out. Measuring from a point of the mesh keeps precision when
        // it is far from the origin.
        volume += glm::dot(corners[0].position - mesh.vertices[0].position, areaVector(corners)) / 6.0;
    }
    return static_cast<float>(volume);
}

} // namespace art
