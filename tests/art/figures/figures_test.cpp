/*
 * Measures the figures' meshes instead of comparing them with stored ones. The bare forms are
 * judged by their open edges and their volume. The class tests go further down the road: a model
 * is built for a clan, a snapshot makes one mesh of it, and a small photograph of that mesh gives
 * its lightness. The last test writes a character list to the temporary folder and reads it back
 * for the error message.
 */
#include "figures/form.h"
#include "figures/outfits.h"
#include "kit/snapshot.h"
#include "kit/studio.h"

#include <gmock/gmock.h>

#include <array>
#include <fstream>

namespace art::figures {
namespace {

// Edges that no other triangle runs back along.
int openEdgesOf(const Mesh& mesh) {
    using Point = std::array<long, 3>;
    const auto pointAt = [&](std::size_t corner) {
        // Rounding to a ten-thousandth makes corners at the same place one point, even where the
        // mesh holds separate vertices for them.
        const vec3 position = mesh.vertices[mesh.indices[corner]].position * 1e4f;
        return Point{std::lround(position.x), std::lround(position.y), std::lround(position.z)};
    };
    std::map<std::pair<Point, Point>, int> balance;
    for (std::size_t corner = 0; corner < mesh.indices.size(); ++corner) {
        // The next corner wraps within its triangle: for corner 5 it is 5 - 2 + 6 % 3 = 3, so the
        // last edge runs back to the first corner.
        const Point from = pointAt(corner), to = pointAt(corner - corner % 3 + (corner + 1) % 3);
        // Neighbours wound the same way walk their shared edge in opposite directions, which
        // brings both entries back to 0.
        ++balance[{from, to}];
        --balance[{to, from}];
    }
    // An unmatched edge leaves +1 in one direction and -1 in the other, so counting the positive
    // entries counts it once.
    return int(std::ranges::count_if(balance, [](const auto& edge) { return edge.second > 0; }));
}

TEST(Form, IsClosedAndFacesOutwardsSoThatCutsCanBeCapped) {
    const std::vector<Hoop> hoops{
        {1, 0.1f, 0.1f, palette::gold}, Hoop{0.7f, 0.2f, 0.15f}.fine(), Hoop{0.4f, 0.3f, 0.2f}.folded(0.01f)};
    const std::map<std::string, Form> forms{
        {"solid", {.hoops = hoops}},
        {"plate", {.hoops = hoops, .sides = 4, .thickness = 0.02f, .arc = {-40, 70}}},
        {"tube", {.hoops = hoops, .thickness = 0.02f}}};
    for (const auto& [name, form] : forms)
        for (const Detail detail : {Detail::Close, Detail::Board}) {
            const Mesh mesh = meshOf(form, detail);
            EXPECT_EQ(openEdgesOf(mesh), 0) << name;
            // Closedness does not tell which side is out, so the sign of the volume is asked for
            // as well.
            EXPECT_GT(volumeOf(mesh), 0) << name;
        }
}

float lightnessOf(const Mesh& mesh) {
    Shot shot = framing(mesh, 180, 45, 48, 48);
    shot.outline = 0;
    float light = 0, cover = 0;
    for (const Color& pixel : photograph(mesh, shot).pixels) {
        // Weighted by alpha, so that the empty background counts neither as dark nor as light.
        light += glm::dot(vec3(pixel), vec3(0.3f, 0.59f, 0.11f)) * pixel.a;
        cover += pixel.a;
    }
    return light / cover;
}

class EveryClass : public testing::TestWithParam<const char*> {};

TEST_P(EveryClass, KeepsToItsTriangleBudgetsAndShowsItsClanByLightness) {
    float darker = 0;
    for (const Clan clan : {Clan::Satoshi, Clan::Minamoto, Clan::Shimazu}) {
        const Model model = modelOf({1, GetParam(), clan});
        const Mesh onBoard = snapshot(model, {.detail = 1});
        EXPECT_LE(triangleCount(snapshot(model)), 8000);
        EXPECT_LE(triangleCount(onBoard), 1450);

        const float lightness = lightnessOf(onBoard);
        // Each clan must be lighter than the one before it by more than 0.05, so the order of the
        // clans in the loop matters.
        EXPECT_GT(lightness, darker + 0.05f);
        darker = lightness;
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, EveryClass,
                         testing::Values("PAWN_Ashigaru", "PAWN_Samurai", "ROOK_Heavy", "ROOK_Oni", "KNIGHT_Archer",
                                         "KNIGHT_Ninja", "BISHOP_Monk", "BISHOP_Ronin", "QUEEN_Kimono", "QUEEN_Battle",
                                         "KING_Battle_Suit", "KING_Luxury"));

TEST(CharacterCatalogue, AFaultNamesTheFileAndTheEntry) {
    const std::filesystem::path file = testing::TempDir() + "figures_test_characters.json";
    std::ofstream(file) << R"([{"index": 1, "class": "ROOK_Oni", "clan": "SATOSHI", "look": 0},
                              {"index": 2, "class": "ROOK_Oni", "clan": "TAIRA", "look": 0}])";
    // Entries count from 1 in this message, so the second one is entry 2.
    EXPECT_THAT([&] { readCharacters(file); }, testing::ThrowsMessage<std::runtime_error>(
                                                   testing::HasSubstr("characters.json, entry 2: unknown clan TAIRA")));
    std::filesystem::remove(file);
}

} // namespace
} // namespace art::figures
