/*
 * Sorts the corners of a posed mesh by their height above a plane and builds two meshes from what
 * lies on either side. Construction fills the heights and welds on which all later steps rest;
 * reaches() then tells whether a side holds enough to be worth a cut, and split() divides the
 * triangles, caps the closed outlines and gathers each half. Heights come from the posed position,
 * while the vertices made and copied stay in the rest pose. split() appends to the splitter's own
 * lists, so it is to run once on each splitter.
 */
#include "platform/slicing/split_mesh.h"

#include "platform/slicing/outlines.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace kestrava {
namespace {

// A side counts as reached only when some corner lies farther than this from the plane.
constexpr float thinnestHalf = 0.002f; // metres
constexpr float hair = 1e-5f;          // a vertex this near the plane counts as just above it
// The least height given to the skin of a whole bone, so that skin lying right at the plane still
// lands clearly on its side.
constexpr float wholeBoneHeight = 0.05f;

// The height above the plane, except that bones which stay whole pull their skin over to their side.
float heightOf(const Vertex& vertex, const MeshCut& cut) {
    const float plain = cut.plane.heightOf(posedPosition(vertex, cut.skin));
    const float whole = std::max(std::abs(plain), wholeBoneHeight);
    float height = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const CutSide side = vertex.bones[slot] < cut.bones.size() ? cut.bones[vertex.bones[slot]] : CutSide::Divided;
        height += vertex.weights[slot] * (side == CutSide::Divided    ? plain
                                          : side == CutSide::Positive ? whole
                                                                      : -whole);
    }
    // No height is ever within a hair of zero on the negative side or zero itself, so above() has
    // no third case and crossing() never divides by zero.
    return std::abs(height) < hair ? hair : height;
}

// The vertex at `share` of the way between two others, 0 being `from`. Its skin weights are
// blended by bone, not by slot, because the same bone may sit in different slots at the two ends.
Vertex between(const Vertex& from, const Vertex& to, float share) {
    Vertex made{.position = glm::mix(from.position, to.position, share),
                .normal = normalizedOrZero(glm::mix(from.normal, to.normal, share)),
                .color = glm::round(glm::mix(vec4(from.color), vec4(to.color), share))};

    std::array<float, Mesh::maxBones> weights{};
    for (int slot = 0; slot < 4; ++slot) {
        weights[from.bones[slot]] += from.weights[slot] * (1 - share);
        weights[to.bones[slot]] += to.weights[slot] * share;
    }
    // Two ends can name eight bones between them, but a vertex holds four. Taking the largest and
    // zeroing it lets the next turn find the next largest.
    for (int slot = 0; slot < 4; ++slot) {
        const auto strongest = std::ranges::max_element(weights);
        made.bones[slot] = static_cast<std::uint8_t>(strongest - weights.begin());
        made.weights[slot] = std::exchange(*strongest, 0.f);
    }
    // Makes up for the bones dropped: two ends with four different bones at 0.25 each meet halfway
    // as eight of 0.125, and the four kept are scaled from a sum of 0.5 back to 1.
    made.weights /= glm::dot(made.weights, vec4(1));
    return made;
}

class PartSplitter {
public:
    PartSplitter(const MeshPart& part, const MeshCut& cut) : part(part), cut(cut), vertices(part.vertices) {
        // Hard edges and changes of colour double a vertex; the doubles must agree, or the outlines would not close.
        std::map<std::array<float, 3>, std::uint32_t> firstAt;
        for (std::uint32_t index = 0; index < vertices.size(); ++index) {
            const vec3 at = vertices[index].position;
            // Only exactly equal coordinates weld. The first index stays in the map, so it is
            // never greater than the current one and its height is already known.
            const std::uint32_t first = firstAt.try_emplace({at.x, at.y, at.z}, index).first->second;
            welded.push_back(first);
            heights.push_back(first == index ? heightOf(vertices[index], cut) : heights[first]);
        }
    }

    // `side` is 1 or -1 and flips the sign of the heights. Only vertices that a triangle uses
    // count.
    bool reaches(float side) const {
        return std::ranges::any_of(part.indices, [&](auto index) { return heights[index] * side > thinnestHalf; });
    }

    // The negative half, then the positive.
    std::array<MeshPart, 2> split() {
        for (std::size_t first = 0; first < part.indices.size(); first += 3)
            divide({part.indices[first], part.indices[first + 1], part.indices[first + 2]});
        // The rim is complete only once all triangles are divided, and the caps must be in the
        // lists before the halves are gathered.
        for (const Outline& outline : closedOutlines(rim)) cap(outline);
        return {gathered(triangles[0]), gathered(triangles[1])};
    }

private:
    using Edge = std::pair<std::uint32_t, std::uint32_t>;

    // Heights exist for the part's own vertices only, so this must not be asked about a vertex
    // made by the cut.
    bool above(std::uint32_t vertex) const { return heights[vertex] > 0; }
    void add(bool positive, Triangle triangle) { triangles[positive].push_back(triangle); }

    // The new vertex on an edge that crosses the cut.
    std::uint32_t crossing(std::uint32_t from, std::uint32_t to) {
        // Going from the lower end makes two triangles that share an edge use the same key, and so
        // the same vertex, whichever way round each runs. With ends at -0.01 and 0.03 the share is
        // -0.01 / -0.04 = 0.25.
        if (above(from)) std::swap(from, to);
        const auto [found, isNew] = crossings.try_emplace({from, to}, vertices.size());
        if (isNew) {
            vertices.push_back(between(vertices[from], vertices[to], heights[from] / (heights[from] - heights[to])));
            // Doubled edges get vertices of their own, but one welded index, so the rim runs on
            // across a hard edge. This also keeps `welded` in step with `vertices`, until cap()
            // adds corners that need no entry.
            welded.push_back(weldedCrossings.try_emplace({welded[from], welded[to]}, found->second).first->second);
        }
        return found->second;
    }

    void divide(Triangle corners) {
        const int countAbove = above(corners[0]) + above(corners[1]) + above(corners[2]);
        // None or three above: the triangle goes whole to one half.
        if (countAbove % 3 == 0) return add(countAbove > 0, corners);

        const bool tipAbove = countAbove == 1;
        // Turns the corner that is alone on its side to the front without changing the winding. If
        // only 9 of (7, 8, 9) is above, this gives (9, 7, 8): a tip at 9, and the other side's
        // four-cornered rest as two triangles.
        std::rotate(corners.begin(), std::ranges::find_if(corners, [&](auto at) { return above(at) == tipAbove; }),
                    corners.end());
        const auto [tip, second, third] = corners;
        const std::uint32_t out = crossing(tip, second), back = crossing(third, tip);
        add(tipAbove, {tip, out, back});
        add(!tipAbove, {out, second, third});
        add(!tipAbove, {out, third, back});
        // The way round that the negative half's cap goes.
        if (welded[out] != welded[back]) rim.emplace(welded[tipAbove ? out : back], welded[tipAbove ? back : out]);
    }

    void cap(const Outline& outline) {
        std::vector<vec3> points;
        for (const std::uint32_t index : outline) points.push_back(vertices[index].position);
        const std::vector<Triangle> filling = fillOutline(points);

        // The halves need separate corners because their normals are opposite; swapping b and c
        // turns the triangles to match.
        for (const bool positive : {false, true}) {
            const auto first = static_cast<std::uint32_t>(vertices.size());
            const vec3 normal = facingOf(points) * (positive ? -1.f : 1.f);
            for (const std::uint32_t index : outline) {
                // A copy keeps the bones and weights, so the cap moves with the skin around it.
                Vertex corner = vertices[index];
                corner.normal = normal;
                corner.color = cut.capColor * 255.f;
                vertices.push_back(corner);
            }
            for (const auto& [a, b, c] : filling)
                add(positive, {first + a, first + (positive ? c : b), first + (positive ? b : c)});
        }
    }

    // Copies just the vertices that the chosen triangles use, numbered by first use: (4, 7, 9) and
    // (4, 9, 2) become (0, 1, 2) and (0, 2, 3).
    MeshPart gathered(const std::vector<Triangle>& chosen) const {
        constexpr auto unused = ~std::uint32_t{0};
        MeshPart half{.material = part.material};
        std::vector<std::uint32_t> renumbered(vertices.size(), unused);
        for (const Triangle& triangle : chosen) {
            for (const std::uint32_t index : triangle) {
                if (renumbered[index] == unused) {
                    renumbered[index] = static_cast<std::uint32_t>(half.vertices.size());
                    half.vertices.push_back(vertices[index]);
                }
                half.indices.push_back(renumbered[index]);
            }
        }
        return half;
    }

    // Both are references, so the part and the cut must outlive the splitter.
    const MeshPart& part;
    const MeshCut& cut;
    std::vector<Vertex> vertices;      // the part's own, then those that the cut makes
    std::vector<float> heights;        // of the part's own
    std::vector<std::uint32_t> welded; // for each vertex, the first one at the same place
    // The first is keyed by real vertices, the second by welded ones.
    std::map<Edge, std::uint32_t> crossings, weldedCrossings;
    Segments rim;
    std::array<std::vector<Triangle>, 2> triangles;
};

} // namespace

MeshHalves splitMesh(const SharedMesh& mesh, const MeshCut& cut) {
    std::vector<PartSplitter> splitters;
    // All parts are measured before any is cut, because whether the plane grazes is judged for the
    // mesh as a whole.
    for (const MeshPart& part : mesh->parts()) splitters.emplace_back(part, cut);
    const auto reaches = [&](float side) {
        return std::ranges::any_of(splitters, [&](const PartSplitter& part) { return part.reaches(side); });
    };
    // A mesh that reaches neither side comes back here too, as the negative half.
    if (!reaches(1)) return {mesh, nullptr};
    if (!reaches(-1)) return {nullptr, mesh};

    std::vector<MeshPart> negative, positive;
    for (PartSplitter& splitter : splitters) {
        auto [below, above] = splitter.split();
        // A part that lies wholly on one side leaves nothing for the other half.
        if (!below.indices.empty()) negative.push_back(std::move(below));
        if (!above.indices.empty()) positive.push_back(std::move(above));
    }
    return {std::make_shared<Mesh>(std::move(negative), mesh->meshToBone()),
            std::make_shared<Mesh>(std::move(positive), mesh->meshToBone())};
}

} // namespace kestrava
