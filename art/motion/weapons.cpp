/*
 * Builds the meshes of the bladed weapons and the war fan from a few measures and a finish.
 * weaponModel looks up the measures of a kind, and bladedWeapon joins its rod, blade and guard,
 * once in detail and once coarsely, for modelWithDetails to put into two nodes. The weapon lies
 * along z with the right hand's grip at the origin, its tip towards +z and its edge towards -y.
 * The rod, guard and blade meet at reach.guard, so a change to that measure moves all three.
 */
#include "motion/weapons.h"

#include "kit/shapes.h"
#include "motion/rig.h"
#include "motion/weapon_shapes.h"

#include <cmath>
#include <stdexcept>

namespace art::motion {

namespace {

// Blades are broader than real ones, or they would vanish at the match camera's distance.
struct Cutlery {
    Reach reach;
    float width;
    float curve; // how far the tip bends back
    float guardRadius;
    float flare; // how much the blade widens towards the tip
};

const std::map<std::string_view, Cutlery> cutlery{
    {"katana", {reaches::katana, 0.046f, 0.05f, 0.056f, -0.15f}},
    {"nodachi", {reaches::nodachi, 0.066f, 0.09f, 0.078f, -0.1f}},
    {"tanto", {reaches::tanto, 0.046f, 0.012f, 0.036f, -0.15f}},
    {"naginata", {reaches::naginata, 0.056f, 0.1f, 0.05f, 0.55f}},
};

// Back, ridge, temper line, edge, temper line and ridge; from afar only the back's corners and the edge.
std::vector<Vertex> bladeSection(const Cutlery& shape, const Finish& finish, float share, int index, bool close) {
    // Odd sections alternate with even ones: they carry the dragon's teeth, the flame's waves and
    // the higher temper line.
    const bool odd = index % 2 == 1;
    const Ornament ornament = finish.ornament;
    const float curve = shape.curve * (ornament == Ornament::Moon ? 2.2f : ornament == Ornament::Bamboo ? 0.1f : 1);
    const float flare = shape.flare + (ornament == Ornament::Dragon ? 0.55f : ornament == Ornament::Moon ? 0.3f : 0);
    // At a share of 1 the width is 0, and with it every offset below, so the section shrinks to
    // one point and closes the tip.
    const float width = share < 1 ? shape.width * (1 + flare * share) : 0;
    const float thickness = width * 0.16f;
    const float tooth = ornament == Ornament::Dragon && odd ? 0.45f * width : 0;
    const float wave = ornament == Ornament::Flame && odd ? 0.4f * width : 0;
    // The bend grows with the square of the share, so the blade leaves the guard straight. A plain
    // katana's back goes from 0.023 at the guard to 0.073 at the tip. Flare moves the edge and
    // leaves the back in place.
    const vec3 back{0, shape.width / 2 + curve * share * share, glm::mix(shape.reach.guard, shape.reach.tip, share)};
    const auto point = [&](float x, float y, Color color) { return Vertex{back + vec3(x, y, 0), {}, color}; };
    // The rings of one blade need equal numbers of points to be lofted together: 3 from afar, 6
    // close up.
    if (!close)
        return {point(thickness, tooth, finish.steel), point(0, -width - wave, finish.edge),
                point(-thickness, tooth, finish.steel)};
    const float temper = -width * (odd ? 0.52f : 0.68f);
    return {point(0, tooth, shade(finish.steel, 0.7f)), point(thickness, -0.3f * width, finish.steel),
            point(thickness / 2, temper, finish.edge),  point(0, -width - wave, finish.edge),
            point(-thickness / 2, temper, finish.edge), point(-thickness, -0.3f * width, finish.steel)};
}

Mesh blade(const Cutlery& shape, const Finish& finish, bool close) {
    const bool jagged = finish.ornament == Ornament::Flame || finish.ornament == Ornament::Dragon;
    // From afar a smooth blade makes do with 3 sections. A jagged one gets 6, so that the odd
    // rings 1, 3 and 5 can carry its teeth or waves.
    const int sections = close ? 12 : jagged ? 6 : 3;
    // The tip tapers over the last 1.7 widths: for a katana 0.078 of the blade's 0.79, so from a
    // share of 0.90.
    const float point = 1 - 1.7f * shape.width / (shape.reach.tip - shape.reach.guard);
    std::vector<std::vector<Vertex>> rings;
    for (int index = 0; index <= sections; ++index)
        rings.push_back(bladeSection(shape, finish, point * index / sections, index, close));
    rings.push_back(bladeSection(shape, finish, 1, 0, close));
    return smoothShaded(loftVertices(rings), 20);
}

Mesh guard(const Cutlery& shape, const Finish& finish, bool close) {
    const int corners = finish.ornament == Ornament::Bamboo ? 4 : close ? 20 : 6;
    std::vector<vec2> outline;
    for (int corner = 0; corner < corners; ++corner) {
        // The half step puts Bamboo's four corners on the diagonals, for an upright plate and not
        // a diamond.
        const float angle = fullTurn * (corner + 0.5f) / corners;
        float radius = 1;
        if (finish.ornament == Ornament::Bamboo) radius = 1.25f;
        // The absolute sine of 2.5 times the angle peaks five times in a turn, once for each
        // petal.
        if (finish.ornament == Ornament::Sakura) radius = 0.85f + 0.5f * std::abs(std::sin(2.5f * angle));
        if (finish.ornament == Ornament::Flame) radius = corner % 2 ? 1.45f : 0.85f;
        // The fourth power leaves the sides at 0.7 and stretches the top and bottom towards 1.7.
        if (finish.ornament == Ornament::Moon || finish.ornament == Ornament::Dragon)
            radius = 0.7f + std::pow(std::sin(angle), 4.f);
        outline.push_back(shape.guardRadius * radius * vec2(0.85f * std::cos(angle), std::sin(angle)));
    }
    // The tall ends bend with the square of their height: on a close katana, Moon's reach 0.09
    // from the middle and go 0.042 towards the tip, while Dragon's go back towards the grip.
    const float horns = finish.ornament == Ornament::Moon ? 5 : finish.ornament == Ornament::Dragon ? -3 : 0;
    const Mesh plate = warped(extrude(outline, 0.016f), [&](vec3 point) {
        return point + vec3(0, 0, shape.reach.guard + horns * point.y * point.y);
    });
    return painted(flatShaded(plate), finish.metal);
}

Mesh collar(float from, float to, float radius, Color color) {
    return painted(tube({{0, 0, from}, {0, 0, to}}, {radius}, 8), color);
}

Mesh bladedWeapon(const Cutlery& shape, const Finish& finish, bool close) {
    const float butt = -shape.reach.butt;
    // True for the naginata alone, whose guard is 0.76 from the grip; the other kinds have theirs
    // at 0.08 or less.
    const bool pole = shape.reach.guard > 0.5f;
    // Close up, a katana's handle of 0.28 gives 12 bands of wrapping. From afar a handle is a
    // single band, and a pole falls from 7 to 3 below.
    const int bands = pole ? 7 : close ? int((shape.reach.guard - butt) / 0.022f) : 1;
    std::vector<vec3> path;
    for (int band = 0; band <= (close || !pole ? bands : 3); ++band)
        path.emplace_back(0, 0, glm::mix(butt, shape.reach.guard, float(band) / (close || !pole ? bands : 3)));

    Mesh mesh = bandedRod(path, {0.021f}, close ? 8 : 4, finish.grip, pole ? shade(finish.grip, 0.8f) : finish.wrap);
    append(mesh, blade(shape, finish, close));
    append(mesh, guard(shape, finish, close));
    if (!close) return mesh;

    append(mesh, collar(butt - 0.005f, butt + (pole ? 0.08f : 0.02f), 0.025f, finish.metal));
    append(mesh, collar(shape.reach.guard - (pole ? 0.14f : 0.02f), shape.reach.guard + 0.035f, 0.025f, finish.metal));
    // `path` has bands + 1 points here, so these collars sit on the six inner joints, where the
    // two shades of the pole meet.
    if (pole)
        for (int band = 1; band < bands; ++band)
            append(mesh, collar(path[band].z - 0.012f, path[band].z + 0.012f, 0.024f, finish.wrap));
    if (pole || finish.ornament == Ornament::Sakura || finish.ornament == Ornament::Dragon)
        append(mesh, tassel({0, -0.02f, pole ? shape.reach.guard - 0.1f : butt + 0.02f}, finish.wrap));
    return mesh;
}

Mesh fan(const Finish& finish, int folds) {
    const auto point = [&](int fold, float radius) {
        // The ribs spread evenly from -62.5 to 62.5 degrees. Odd ones stand towards +x and even
        // ones towards -x, farther apart as the radius grows, which forms the pleats.
        const float angle = glm::radians(125.f) * (float(fold) / folds - 0.5f);
        return vec3(fold % 2 ? 0.018f * radius : -0.018f * radius, radius * std::sin(angle),
                    radius * std::cos(angle) - 0.04f);
    };
    Mesh mesh;
    for (int fold = 0; fold < folds; ++fold) {
        // Picks the middle third, folds 5 to 8 of 14 or 2 and 3 of 6, so the red patch is centred
        // at both levels of detail.
        const bool middle = std::abs(fold + 0.5f - folds / 2.f) < folds / 6.f;
        const std::array<std::pair<float, Color>, 4> bands{{{0.14f, palette::ink},
                                                            {0.19f, finish.metal},
                                                            {0.3f, middle ? palette::vermilion : finish.metal},
                                                            {0.35f, finish.metal}}};
        float inner = 0.01f;
        for (const auto& [outer, color] : bands) {
            addQuad(mesh, point(fold, inner), point(fold + 1, inner), point(fold + 1, outer), point(fold, outer),
                    color);
            inner = outer;
        }
    }
    // A reversed copy makes the back of the fan, which would vanish wherever back faces are
    // culled.
    append(mesh, flipped(Mesh(mesh)));
    return mesh;
}

} // namespace

Finish finishNamed(std::string_view name, const ClanColors& clan) {
    using enum Ornament;
    // Rebuilt on each call, because "plain" depends on the clan.
    const std::map<std::string_view, Finish> finishes{
        {"plain", {Plain, polished(0x9aa6b2), polished(0xf2f5f7), clan.lacquer, clan.wrap, clan.metal}},
        {"bamboo", {Bamboo, polished(0x86a892), polished(0xe6f5dc), rgb(0x6f9a3e), rgb(0xd9cf8c), lacquered(0x2f4a2c)}},
        {"flame",
         {Flame, polished(0x3a1512), polished(0xff8a2a), lacquered(0x201514), rgb(0xe2481f), polished(0xd9662b)}},
        {"sakura", {Sakura, polished(0xe79ab2), polished(0xfff0f3), rgb(0xf6efe6), rgb(0xe0648c), polished(0xf0a9bd)}},
        {"moon",
         {Moon, polished(0x4d6fb5), polished(0xe4f0ff), lacquered(0x1e2a4d), rgb(0xc8d6ee), polished(0xdfe6f0)}},
        {"dragon",
         {Dragon, polished(0xb98a2c), polished(0xfff0b8), lacquered(0x17564a), rgb(0xd9b04a), polished(0xe0b545)}},
    };
    if (!finishes.contains(name)) throw std::invalid_argument("no finish is named \"" + std::string(name) + '"');
    return finishes.at(name);
}

Model modelWithDetails(const std::string& name, const Mesh& close, const Mesh& far) {
    return {
        .nodes = {{.name = name + "_LOD0", .primitives = {{close}}}, {.name = name + "_LOD1", .primitives = {{far}}}}};
}

Mesh bandedRod(const std::vector<vec3>& path, const std::vector<float>& radii, int sides, Color first, Color second) {
    return paintedByFace(tube(path, radii, sides), [&](vec3 centre, vec3) {
        // Finds by z which segment of the path the face's centre lies in, so the path must rise in
        // z. With points at 0, 1, 2 and 3, a centre at 1.5 falls in band 2 and takes `second`.
        std::size_t band = 1;
        while (band + 1 < path.size() && path[band].z < centre.z) ++band;
        return band % 2 ? first : second;
    });
}

Mesh tassel(vec3 knot, Color color) {
    return moved(
        painted(lathe({{0.022f, -0.14f}, {0.012f, -0.065f}, {0.016f, -0.05f}, {0.004f, -0.035f}, {0.004f, 0}}, 6),
                color),
        knot);
}

Model weaponModel(std::string_view kind, const Finish& finish) {
    // The bow has to be caught first: the table does not list it, and the next check would throw.
    if (kind == "bow") return bowModel(finish);
    if (!cutlery.contains(kind)) throw std::invalid_argument("no weapon is named \"" + std::string(kind) + '"');
    const Cutlery& shape = cutlery.at(kind);
    return modelWithDetails("Blade", bladedWeapon(shape, finish, true), bladedWeapon(shape, finish, false));
}

Model fanModel(const Finish& finish) {
    return modelWithDetails("Fan", fan(finish, 14), fan(finish, 6));
}

} // namespace art::motion
