/*
 * Collects the parts of one figure in a single mesh. The const methods only shape and colour a
 * part; the add methods move it into place if need be, bind it to the joints and append it to
 * body. All the overloads and addTo methods end in bound, so a part must be in its final pose
 * before that.
 */
#include "figures/figure.h"

#include "figures/crest.h"

namespace art::figures {
namespace {

std::vector<vec3> curveThrough(const std::vector<vec3>& path, Detail detail) {
    return detail == Detail::Close && path.size() > 2 ? spline(path, int(path.size()) * 2 - 1) : path;
}

} // namespace

Figure::Figure(const Character& character, Detail detail)
    : character(character),
      detail(detail),
      livery(liveryOf(character.clan, character.look)),
      features(featuresOf(character)) {}

Mesh Figure::cord(const std::vector<vec3>& path, const std::vector<float>& radii, Color color, int sides) const {
    // Three sides, the fewest on the board, turn 120 degrees at each edge; the limit of 125 lies
    // just above, so that even these shade as round.
    return painted(smoothShaded(tube(curveThrough(path, detail), radii, byDetail(sides, sides > 5 ? 4 : 3)), 125),
                   color);
}

Mesh Figure::ribbon(const std::vector<vec3>& path, const std::vector<float>& halfWidths, vec3 facing,
                    Color color) const {
    const std::vector<vec2> section{{-1, 0}, {0, -0.16f}, {1, 0}, {0, 0.16f}},
        boardSection{{-1, 0}, {1, 0}, {0, 0.25f}};
    return painted(sweep(byDetail(section, boardSection), curveThrough(path, detail), halfWidths, facing), color);
}

Mesh Figure::ball(vec3 centre, vec3 radii, Color color) const {
    // The sum of the radii decides how many faces a ball is worth: 0.02, 0.026 and 0.024 make
    // 0.07, which is small.
    const bool isLarge = radii.x + radii.y + radii.z > 0.11f;
    const Mesh unit =
        isLarge ? ellipsoid(radii, byDetail(10, 5), byDetail(6, 3)) : ellipsoid(radii, byDetail(6, 4), byDetail(4, 2));
    return painted(moved(unit, centre), color);
}

Motif Figure::crest(vec2 centre, float radius, Color color) const {
    return placed(crestOf(character.clan, color, detail), centre, radius);
}

Mesh Figure::add(const Mesh& part, const Binding& binding) {
    Mesh boundPart = bound(part, binding);
    append(body, boundPart);
    return boundPart;
}

// The part is bound once for the right, and the left is made from that bound copy. Side::Both
// passes both tests.
void Figure::add(const Mesh& part, const Binding& binding, Side side) {
    const Mesh right = bound(part, binding);
    if (side != Side::Left) append(body, right);
    if (side != Side::Right) append(body, onOtherSide(right));
}

void Figure::addToArm(const Mesh& part, Side side, const Binding& binding) {
    add(transformed(part, armPlacement()), binding, side);
}

void Figure::addToLegs(const Mesh& part) {
    add(moved(part, {humanoid::joints[humanoid::RightHip].position.x, 0, 0}), follows::leg, Side::Both);
}

void Figure::addToHead(const Mesh& part, const Binding& binding) {
    constexpr vec3 chin{0, 1.56f, 0};
    // Scaling about the chin keeps the head on its neck. On the board a man's factor is 1.08 *
    // 1.25 = 1.35, so a point at 1.76 rises to 1.56 + 0.2 * 1.35 = 1.83, unless boardHeadSize has
    // been changed.
    add(moved(scaled(moved(part, -chin), vec3((features.woman ? 1.04f : 1.08f) * byDetail(1.f, boardHeadSize))), chin),
        binding);
}

Mesh operator+(Mesh mesh, const Mesh& part) {
    append(mesh, part);
    return mesh;
}

Mesh paired(const Mesh& mesh) {
    return mesh + mirroredInX(mesh);
}

} // namespace art::figures
