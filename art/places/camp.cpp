/*
 * Makes the loose gear of a camp and a few things for ceremonies and contests, each as a Prop
 * standing at y = 0 or near it. Cloth carries its freedom to move in the alpha of its vertex
 * colours, where 1 is held fast and 0 swings most. Crests are therefore added to a cloth before
 * loosened goes over it, so that mark and cloth move together. Larger pieces reuse smaller ones:
 * curtain hangs a panel between poles, and ropedRing strings sacredRope from post to post.
 */
#include "places/camp.h"

namespace art::places {
namespace {

// Lets cloth swing the more, the further it is from where it is tied.
Mesh loosened(Mesh cloth, const std::function<float(vec3)>& looseness) {
    // Overwrites whatever alpha the colours had, so this comes after painting. Values outside 0 to
    // 1 are clamped, which lets callers use simple slopes.
    for (Vertex& vertex : cloth.vertices) vertex.color.a = 1 - glm::clamp(looseness(vertex.position), 0.f, 1.f);
    return cloth;
}

Prop curtainPanel(float width, Color cloth, Color mark) {
    constexpr int pleats = 6;
    // The rows of the sheet fall on these heights, so the coloured bands at the hem and the top
    // end on sharp edges.
    const std::vector<float> seams{0.12f, 0.42f, 1.8f, 2.25f};
    Mesh panel = sheet(pleats, 3, [&](float u, float v) {
        const float y = valueAlong(seams, 1 - v);
        // Every other column of vertices stands back by 0.13. Rounding matters, as u * pleats may
        // fall just short of a whole number and truncation would then pick the wrong fold.
        const float fold = (std::lround(u * pleats) % 2) * 0.13f;
        // The cloth sags by up to 6% of its height in the middle, from 2.25 to about 2.12 at the
        // top.
        return vec3((u - 0.5f) * width, y - 0.24f * y * u * (1 - u), fold);
    });
    panel = paintedByFace(flatShaded(panel),
                          [&](vec3 centre, vec3) { return centre.y < 0.4f || centre.y > 1.7f ? mark : cloth; });
    append(panel, moved(upright(scaled(crest(mark), vec3(0.48f))), {0, 1.06f, -0.07f}));
    // Above about 2.08 this is negative and clamps to 0, so the whole sagging top edge stays
    // still; the hem reaches about 0.75.
    return {loosened(panel, [](vec3 point) { return 0.8f - point.y / 2.6f; }), Surface::Cloth};
}

} // namespace

Prop curtain(const Line& poles, Color cloth, Color mark) {
    Prop curtain;
    for (std::size_t i = 0; i < poles.size(); ++i) {
        const vec3 foot{poles[i].x, 0, poles[i].y};
        curtain.add(block({0.11f, 2.55f, 0.11f}, foot, tones::timber));
        // The first point has a pole but no span behind it. One point gives a lone pole, and an
        // empty list an empty Prop.
        if (i == 0) continue;
        const vec2 span = poles[i] - poles[i - 1];
        // A panel is centred on its own middle, so it goes halfway back along the span. The y of a
        // pole is z on the ground, and its sign is flipped to give the yaw.
        curtain.put(curtainPanel(glm::length(span), cloth, mark), foot - vec3(span.x, 0, span.y) / 2.f,
                    glm::degrees(std::atan2(-span.y, span.x)));
    }
    return curtain;
}

Prop banner(Color cloth, Color mark) {
    Prop banner(stick({0, 0, 0}, {0, 3.8f, 0}, 0.045f, tones::timber));
    banner.add(stick({-0.1f, 3.62f, 0}, {0.85f, 3.62f, 0}, 0.03f, tones::timber));
    Mesh flag;
    const float seams[] = {1.1f, 1.35f, 1.5f, 1.62f, 2.5f, 3.58f};
    // Bands of the same colour are still split, which gives the cloth more rows of vertices to
    // bend at.
    for (int band = 0; band < 5; ++band)
        append(flag, rectangle({0.05f, seams[band]}, {0.78f, seams[band + 1]}, band == 1 ? mark : cloth));
    // One crest for each face of the flag.
    for (const int layer : {-5, 5})
        append(flag, moved(scaled(crest(mark, layer), {0.29f, 1, 0.29f}), {0.42f, 0, 3.05f}));
    // Cloth near the pole or the crossbar hardly moves, and the far lower corner moves fully: 0.78
    // * 2.5 * 0.7 is above 1.
    banner.add(loosened(upright(flag), [](vec3 point) { return point.x * (3.6f - point.y) * 0.7f; }), Surface::Cloth);
    return banner;
}

Prop warDrum() {
    const Mesh barrel = lathe(
        {{0, -0.45f}, {0.5f, -0.45f}, {0.53f, -0.34f}, {0.61f, 0}, {0.53f, 0.34f}, {0.5f, 0.45f}, {0, 0.45f}}, 10);
    // Faces are told apart by the height of their centres while the drum's axis is still vertical:
    // skins at 0.45, rims near 0.4, the barrel near 0.17. Tipping the drum first would break this
    // test.
    Mesh drum = paintedByFace(barrel, [](vec3 centre, vec3) {
        return std::abs(centre.y) > 0.44f ? rgb(0xead9b0) : std::abs(centre.y) > 0.34f ? tones::lacquer : rgb(0x93402a);
    });
    append(drum, moved(scaled(crest(palette::vermilion), vec3(0.36f)), {0, 0.46f, 0}));
    Prop stand(moved(upright(drum), {0, 1.15f, 0}));
    for (const float z : {-0.3f, 0.3f})
        for (const float side : {-1.f, 1.f})
            stand.add(beam({side * 0.6f, 0, z}, {side * -0.45f, 0.85f, z}, 0.1f, tones::timber));
    return stand;
}

Prop shield() {
    Mesh board = block({0.75f, 1.45f, 0.07f}, {0, 0, 0}, rgb(0xbf9c6a));
    for (const float y : {0.9f, 1.14f})
        append(board, upright(rectangle({-0.375f, y}, {0.375f, y + 0.14f}, palette::ink, 11)));
    // The stripes are already part of the board and tilt with it.
    Prop shield(rotated(board, {14, 0, 0}));
    shield.add(stick({0, 1.1f, 0.3f}, {0, 0, 0.9f}, 0.04f, tones::timber));
    return shield;
}

Prop spearRack() {
    Prop rack(beam({-1, 1.2f, 0}, {1, 1.2f, 0}, 0.09f, tones::timber));
    for (const float x : {-0.9f, 0.9f}) rack.add(block({0.11f, 1.35f, 0.11f}, {x, 0, 0}, tones::timber));
    for (const float x : {-0.6f, -0.3f, 0.f, 0.3f, 0.6f}) {
        const vec3 foot{x, 0, -0.4f}, neck{x * 1.15f, 2.1f, 0.18f};
        rack.add(stick(foot, neck, 0.03f, palette::vermilion));
        // A share of 1.2 runs past the neck, so the point continues the line of the shaft by a
        // fifth of its length.
        rack.add(faceted(tube({neck, glm::mix(foot, neck, 1.2f)}, {0.06f, 0}, 3), rgb(0xdfe3e6)));
    }
    return rack;
}

Prop cask() {
    return paintedByFace(turned({{0.33f, 0}, {0.42f, 0.25f}, {0.42f, 0.5f}, {0.35f, 0.74f}, {0, 0.72f}}, 7, {}),
                         [](vec3 centre, vec3 normal) {
                             // The lid must be tested first, or it would be painted as straw. Of
                             // the three side bands only the middle one, centred near 0.375, turns
                             // indigo.
                             if (normal.y > 0.9f) return tones::plank;
                             return std::abs(centre.y - 0.37f) < 0.1f ? palette::indigo : tones::straw;
                         });
}

Prop campStool() {
    Prop stool(block({0.6f, 0.06f, 0.45f}, {0, 0.48f, 0}, palette::paper));
    for (const float z : {-0.2f, 0.2f})
        for (const float x : {-0.28f, 0.28f}) stool.add(stick({x, 0, z}, {-x, 0.5f, z}, 0.035f, tones::lacquer));
    return stool;
}

Prop archeryTarget() {
    Mesh face = blot({0, 1.9f}, vec2(0.48f), 4, rgb(0xe4cf9f));
    append(face, blot({0, 1.9f}, vec2(0.2f), 8, palette::vermilion, 3));
    Prop target(upright(face), Surface::Cloth);
    target.add(stick({0, 0, 0.05f}, {0, 1.9f, 0.05f}, 0.045f, tones::timber));
    return target;
}

// The ends must differ, since their direction is normalised. The middle hangs by 7.5% of the
// distance, 0.3 for a rope of 4 m.
Prop sacredRope(vec3 from, vec3 to, float radius) {
    const vec3 middle = (from + to) / 2.f - vec3(0, glm::distance(from, to) * 0.075f, 0);
    const std::vector<vec3> path = spline({from, middle, to}, 5);
    Prop rope(painted(smoothShaded(tube(path, {radius * 0.8f, radius, radius * 0.8f}, 3, Ends::Open)), tones::straw));
    const vec3 along = glm::normalize(to - from) * radius * 1.5f, down{0, -radius * 3.2f, 0};
    // Knots 1 to 3 index the path, which needs at least four points. Each streamer is two slanted
    // strips, the second starting lower and further along; its alpha of 0.3 against 0.8 lets it
    // swing more.
    for (int knot = 1; knot < 4; ++knot)
        for (const float fold : {0.f, 1.f}) {
            const vec3 top = path[knot] + (down + along * 0.7f) * fold;
            addQuad(rope.parts[Surface::Cloth], top, top + along, top + along * 0.7f + down * 1.1f,
                    top - along * 0.3f + down * 1.1f, rgb(0xfffaf0, 0.8f - fold * 0.5f));
        }
    return rope;
}

Prop ropedRing(Color floor, Color posts) {
    constexpr int sides = 10;
    Prop ring(blot({0, 0}, vec2(5.6f), 24, floor, 3), Surface::Ground);
    ring.add(stroke(arc({0, 0}, vec2(5.6f), 0, 360, 25), {0.22f}, tones::straw, 4), Surface::Ground);
    // Radii grow from 1.7 to 5.06, inside the floor's 5.6. Turning each arc by 137 degrees keeps
    // their ends from lining up.
    for (int sweep = 0; sweep < 9; ++sweep) // the marks of a broom
        ring.add(stroke(arc({0, 0}, vec2(1.7f + 0.42f * sweep), sweep * 137.f, sweep * 137.f + 130, 7),
                        {0, 0.09f, 0.07f, 0}, shade(floor, 0.9f), 4),
                 Surface::Ground);
    for (const float x : {-1.f, 1.f})
        ring.add(rectangle({x - 0.05f, -0.5f}, {x + 0.05f, 0.5f}, palette::paper, 4), Surface::Ground);
    for (int side = 0; side < sides; ++side) {
        // After the last side, `next` is at 360 degrees, the first post again, so the ropes close
        // the ring.
        const vec3 post = heading(side * 360.f / sides) * 6.2f, next = heading((side + 1) * 360.f / sides) * 6.2f;
        ring.add(block({0.2f, 1.15f, 0.2f}, post, posts));
        ring.put(turned({{0.18f, 1.15f}, {0, 1.33f}}, 4, tones::lacquer), post);
        ring.put(sacredRope(post, next, 0.06f), {0, 1, 0});
    }
    return ring;
}

Prop boat() {
    std::vector<Ring> ribs;
    // x is the place along the boat, y half the width and z the height of the keel. The first vec3
    // is spelled out because the element type of the list is deduced from it.
    for (const vec3& rib :
         {vec3(-2.2f, 0.45f, 0.15f), {-1, 0.72f, 0}, {0.6f, 0.7f, 0}, {1.9f, 0.38f, 0.2f}, {2.9f, 0.05f, 0.62f}}) {
        const float x = rib.x, half = rib.y, keel = rib.z;
        // Each rib runs up one outer side, over the rim, across the inner floor and back down the
        // other. All ribs need the same number of points in the same order for loft to join them.
        ribs.push_back({{x, keel - 0.05f, -half * 0.55f},
                        {x, keel + 0.55f, -half},
                        {x, keel + 0.55f, -half * 0.84f},
                        {x, keel + 0.14f, -half * 0.5f},
                        {x, keel + 0.14f, half * 0.5f},
                        {x, keel + 0.55f, half * 0.84f},
                        {x, keel + 0.55f, half},
                        {x, keel - 0.05f, half * 0.55f}});
    }
    Prop boat(paintedByFace(flatShaded(loft(ribs)), [](vec3, vec3 normal) {
        return normal.y > 0 ? shade(tones::plank, 0.9f + 0.3f * normal.y) : rgb(0x6b4a33);
    }));
    boat.add(block({0.08f, 0.5f, 0.8f}, {-2.17f, 0.2f, 0}, tones::plank));
    for (const float x : {-1.1f, 0.7f}) boat.add(block({0.28f, 0.06f, 1.3f}, {x, 0.46f, 0}, rgb(0x6b4a33)));
    boat.add(stick({0.2f, 0.55f, 0.3f}, {-3, 0.85f, -0.3f}, 0.04f, tones::straw));
    return boat;
}

} // namespace art::places
