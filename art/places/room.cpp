// A long hall at night. The board lies on tatami between the lord's dais (+z) and doors that stand open to a moonlit
// garden (-z); the wings to either side have plank floors. Nothing tall stands where the match camera may pass.
#include "places/baking.h"
#include "places/board.h"
#include "places/camp.h"
#include "places/interior.h"
#include "places/landscape.h"
#include "places/lanterns.h"
#include "places/places.h"
#include "places/plants.h"

namespace art::places {
namespace {

// In bays from the board's centre.
constexpr int westEnd = -20, eastEnd = 16, halfDepth = 5;
constexpr float wall = halfDepth * bayWidth;
constexpr Color lampLight = rgb(0x8c6c38);
constexpr Color redPaper = rgb(0xe8552f), redLight = rgb(0x84461f);
constexpr Color moonlight = rgb(0x3c66a8);

struct Hall : Scenery {
    void addFloorLamp(vec3 place, float scale = 1) {
        put(floorLamp(), place, 0, scale);
        lamps.push_back({place + vec3(0, 0.9f, 0), 5.2f, lampLight});
        addMarker("Lamp", place + vec3(0, 0.9f * scale, 0), {{"effect", std::string("halo")}});
    }
    void addHangingLantern(vec3 place, float cord) {
        put(hangingLantern(redPaper, cord), place);
        lamps.push_back({place, 5, redLight});
        addMarker("Lantern", place, {{"effect", std::string("halo")}});
    }

    void addWallLantern(vec3 place, float yaw) {
        put(wallLantern(redPaper), place, yaw);
        lamps.push_back({place, 5, redLight});
    }

    std::vector<Lamp> lamps;
};

Mesh planks(Dice& dice, vec2 low, vec2 high) {
    constexpr float width = bayWidth / 3, length = 2 * bayWidth;
    Mesh floor;
    int row = 0;
    for (float z = low.y; z < high.y - 0.01f; z += width, ++row)
        for (float x = low.x - length * (row % 3) / 3; x < high.x - 0.01f; x += length) {
            const Color wood = shade(rgb(0x86664a), dice.between(0.9f, 1.08f));
            append(floor, painted(rectangle({std::max(x, low.x), z}, {std::min(x + length, high.x), z + width}, wood),
                                  [&](const Vertex& vertex) {
                                      return shade(wood, vertex.position.z > z + 0.1f ? 0.92f : 1.04f);
                                  }));
        }
    return floor;
}

void addFloor(Hall& hall, Dice& dice) {
    hall.add(tatami({halfDepth, halfDepth}), Surface::Ground);
    hall.add(planks(dice, {westEnd * bayWidth, -wall}, {-wall, wall}), Surface::Ground);
    hall.add(planks(dice, {wall, -wall}, {eastEnd * bayWidth, wall}), Surface::Ground);
    for (const float z : {-wall - bayWidth, wall})
        hall.add(planks(dice, {-wall - 8, z}, {wall + 8, z + bayWidth}), Surface::Ground);
    hall.add(moved(scaled(crest(rgb(0xa88a58), 2), {4, 1, 4}), {35, 0, 0}), Surface::Ground);
    hall.add(moved(scaled(crest(rgb(0xa88a58), 2), {4, 1, 4}), {-21, 0, 0}), Surface::Ground);
}

void addWalls(Hall& hall) {
    // Builds a wall of bays, left to right as seen from inside; `plan` has a letter for each.
    const auto addWall = [&](vec3 start, float yaw, std::string_view plan) {
        const std::map<char, Motif> motifs{{'P', Motif::Pine}, {'W', Motif::Waves}, {'U', Motif::Plum}};
        for (std::size_t bay = 0; bay < plan.size(); ++bay) {
            const vec3 middle = start + heading(yaw + 90) * (bay + 0.5f) * bayWidth;
            const char kind = plan[bay];
            const bool inPainting = motifs.contains(kind) || (bay > 0 && motifs.contains(plan[bay - 1]));
            const Bay bare = inPainting ? Bay::WithoutPost : Bay::Open;
            hall.put(wallBay(kind == '#' ? Bay::LitPaper : kind == 'm' ? Bay::MoonlitPaper : bare), middle, yaw);
            if (bay % 2 == 1 && middle.x > -9 * bayWidth)
                hall.put(valance(), middle - heading(yaw + 90) * bayWidth / 2.f, yaw);
            if (kind == '#') hall.lamps.push_back({middle + vec3(0, 1, 0), 4.5f, shade(lampLight, 0.35f)});
            if (!motifs.contains(kind)) continue;
            hall.put(paintedDoors(motifs.at(kind)), middle, yaw);
            hall.lamps.push_back({middle + vec3(0, 1.5f, 0) - heading(yaw), 7.5f, rgb(0x6c6040)});
        }
    };
    // '#' lit paper, 'm' moonlit paper, ' ' open; a capital is the middle of a painting on three bays.
    addWall({westEnd * bayWidth, 0, wall}, 0, "########## W #### P  U ##### W #####");
    addWall({eastEnd * bayWidth, 0, wall}, 90, "## P  U ##");
    addWall({eastEnd * bayWidth, 0, -wall}, 180, "mmmmmm###mm##m    m##mm###mmm###mmmm");
    addWall({westEnd * bayWidth, 0, -wall}, 270, "##########");
}

void addCeiling(Hall& hall) {
    Mesh ceiling = rectangle({westEnd * bayWidth, -wall}, {eastEnd * bayWidth, wall}, rgb(0x30231c));
    for (int column = westEnd; column < eastEnd; column += 2)
        for (int row = -halfDepth; row < halfDepth; row += 2)
            append(ceiling, rectangle(vec2(column, row) * bayWidth + 0.3f, vec2(column + 2, row + 2) * bayWidth - 0.3f,
                                      rgb(0x86683e), -5));
    hall.add(moved(flipped(ceiling), {0, hallHeight, 0}), Surface::Ground);

    for (const float x : {-46.8f, -39.f, -31.2f, 28.6f, 39.f}) {
        for (const float z : {-7.5f, 7.5f}) {
            hall.add(block({0.55f, hallHeight, 0.55f}, {x, 0, z}, rgb(0x9a3226)));
            hall.add(block({0.68f, 0.5f, 0.68f}, {x, 0, z}, tones::lacquer));
            hall.addHangingLantern({x, 4.1f, z * 0.8f}, 1.6f);
            hall.lamps.push_back({{x, 0, z * 0.5f}, 7, shade(lampLight, 0.7f)});
        }
        hall.add(beam({x, 5.8f, -wall}, {x, 5.8f, wall}, 0.55f, tones::timber), Surface::Ground);
    }
}

void addDais(Hall& hall) {
    constexpr float top = 0.32f;
    hall.add(block({10.4f, top, 2.9f}, {0, 0, wall - 1.45f}, tones::lacquer));
    for (int mat = -2; mat < 2; ++mat)
        hall.add(moved(rectangle({mat * 2.5f + 0.04f, wall - 2.7f}, {mat * 2.5f + 2.46f, wall}, rgb(0xc7c084), 2),
                       {0, top, 0}));
    hall.put(cushion(rgb(0x6a3a78)), {0, top, 11.3f}, 0, 1.3f);
    hall.put(swordStand(), {1.7f, top, 12.1f}, 0, 1.2f);
    hall.put(tray(), {-1.4f, top, 11.1f});
    // The suits stand beyond the board's corners: right behind the back rank they would pass for pieces.
    hall.put(armourStand(palette::vermilion, palette::gold), {-8.7f, 0, 11.5f}, -20, 1.1f);
    hall.put(armourStand(rgb(0x2c3550), rgb(0xb8bcc4)), {8.7f, 0, 11.5f}, 20, 1.1f);
    for (const float side : {-1.f, 1.f}) {
        hall.addFloorLamp({side * 6.1f, 0, 11}, 1.15f);
        hall.put(vase(), {side * 3.9f, top, 11.9f}, side * 90 + 90, 1.1f);
        hall.addWallLantern({side * 10.4f, 2.7f, wall - 0.1f}, 0);
        hall.addWallLantern({side * 5.2f, 2.7f, 0.1f - wall}, 180);
    }
}

void addFurniture(Hall& hall) {
    for (const float side : {-1.f, 1.f}) {
        hall.put(foldingScreen(side < 0 ? Motif::Waves : Motif::Pine), {side * 11.8f, 0, 4.6f}, side * 72);
        hall.put(foldingScreen(side < 0 ? Motif::Plum : Motif::Waves), {side * 11.8f, 0, -4.6f}, side * 108);
        for (const float z : {-3.9f, -1.3f, 1.3f, 3.9f}) {
            hall.put(cushion(side < 0 ? rgb(0xb0382e) : rgb(0x3a5080)), {side * 9.8f, 0, z}, z * 3);
            if (std::abs(z) > 2) hall.put(tray(), {side * 8.7f, 0, z}, z * 2);
        }
        for (const float z : {-8.3f, 8.3f}) {
            hall.addFloorLamp({side * 8.5f, 0, z});
            hall.addMarker("Light", {side * 8.5f, 1.2f, z}, {{"light", std::vector{0.5, 0.28, 0.1}}, {"range", 7.0}});
        }
        hall.addFloorLamp({side * 12, 0, 0});
        for (const float z : {-4.6f, 4.6f}) hall.lamps.push_back({{side * 11, 1.6f, z}, 5, rgb(0x5c5030)});
        for (const float z : {-7.f, 7.f}) hall.addFloorLamp({side * 24, 0, z});
    }
    hall.lamps.push_back({{0, 0, -9.5f}, 8, rgb(0x484030)}); // so that a black army shows against the floor
    hall.put(warDrum(), {-8.4f, 0, -11.3f}, 200);
    hall.put(spearRack(), {8.6f, 0, -12.2f}, 180);
    hall.put(ropedRing(rgb(0xc4ad7c), palette::vermilion), {20.4f, 0, 0});
}

void addGarden(Hall& hall, Dice& dice) {
    hall.add(moved(rectangle({-90, -90}, {90, -wall}, rgb(0x1c2c4a)), {0, -0.4f, 0}), Surface::Distant);
    Prop garden(blot({0, -4}, {9, 5}, 16, rgb(0xb9c2c4), 0, 0.2f), Surface::Ground);
    for (const float x : {-7.f, -4.5f, 5.f, 7.5f}) garden.put(bamboo(dice), {x, 0, -3 - dice.between(0, 2)});
    for (const float x : {-3.f, 0.5f, 4.f})
        garden.put(shrub(dice, rgb(0x6f9a70)), {x, 0, -6.5f + dice.between(-1, 1)}, 0, 1.5f);
    garden.put(rock(dice, {1, 1.1f, 0.8f}, tones::stone, rgb(0x7f9c70)), {-1.8f, 0, -3.6f});
    garden.put(stoneLantern(), {2, 0, -3});
    hall.put(garden, {0, -0.35f, -wall - bayWidth});
    hall.lamps.push_back({{0, 1, -wall - 5}, 14, moonlight});
    hall.add(hills({85, 20, 120, 240, rgb(0x111a30), rgb(0x25345a), true}), Surface::Distant);
}

} // namespace

Scenery room(vec3 towardsLight) {
    Dice dice(9);
    Hall hall;
    hall.board = buildBoard({.light = rgb(0xc6aa7a),
                             .dark = rgb(0x5c727c),
                             .joint = rgb(0x6b4c20),
                             .rim = rgb(0x1f1818),
                             .inlay = rgb(0xe6bd5c),
                             .fitting = palette::gold,
                             .side = rgb(0x8f2a22),
                             .squares = BoardStyle::Veneer});
    addDais(hall);
    addFurniture(hall);
    castShadows(hall, towardsLight, rgb(0x120c18, 0.35f), [](vec2 point) { return std::abs(point.y) < wall; });
    addFloor(hall, dice);
    addWalls(hall);
    addCeiling(hall);
    addGarden(hall, dice);

    hall.addViewpoint({-5.2f, 3, -2}, 22, 9);
    hall.addSpot("Crest", {-21, 0, 0}, 0);
    hall.addSpot("Ring", {20.4f, 0, 0}, 0, SpotKind::Ropes);
    hall.addSpot("Gallery", {-45.5f, 0, 0}, 90, SpotKind::Lane);
    hall.addSpot("Painted doors", {35, 0, 0}, 90, SpotKind::AlternativeCamera);
    for (const float x : {-21.f, 20.4f, 35.f}) hall.lamps.push_back({{x, 1, 0}, 9, rgb(0x504428)});
    bakeLamps(hall, hall.lamps, rgb(0x787488));
    return hall;
}

} // namespace art::places
