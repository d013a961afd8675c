// Writes a model and a portrait for every character of the catalogue, and the avatars.

#include "figures/outfits.h"
#include "figures/portrait.h"
#include "kit/gltf_writer.h"
#include "kit/parallel.h"

#include <fmt/format.h>

namespace {

using namespace art;
using namespace art::figures;

// One of each class, the clans taking turns. Accounts store an avatar's number, so add new ones at the end.
const Character avatarSitters[]{
    {1, "PAWN_Samurai", Clan::Minamoto},      {2, "KNIGHT_Ninja", Clan::Satoshi},
    {3, "QUEEN_Battle", Clan::Shimazu},       {4, "KING_Battle_Suit", Clan::Satoshi},
    {5, "QUEEN_Kimono", Clan::Minamoto},      {6, "ROOK_Oni", Clan::Minamoto},
    {7, "BISHOP_Monk", Clan::Satoshi},        {8, "BISHOP_Ronin", Clan::Shimazu},
    {9, "ROOK_Heavy", Clan::Shimazu},         {10, "KNIGHT_Archer", Clan::Minamoto},
    {11, "KING_Luxury", Clan::Shimazu},       {12, "PAWN_Ashigaru", Clan::Satoshi},
    {13, "QUEEN_Kimono", Clan::Satoshi},      {14, "ROOK_Oni", Clan::Shimazu},
    {15, "KING_Battle_Suit", Clan::Minamoto}, {16, "QUEEN_Battle", Clan::Minamoto},
};

// Folders for figures, portraits and avatars all lie under the assets folder; the data folder is
// only read.
void writeFigures(const std::filesystem::path& assets, const std::filesystem::path& data) {
    const std::vector<Character> characters = readCharacters(data / "characters.json");
    // Entries are worked on side by side and name their files by the character's index, so two
    // entries with one index would write to the same files. The model is built once and serves
    // both the file and the portrait.
    parallelFor(characters.size(), [&](std::size_t entry) {
        const Character& character = characters[entry];
        const Model model = modelOf(character);
        writeGltf(model, assets / fmt::format("figures/{}.glb", character.index));
        writeImage(portraitOf(character, model), assets / fmt::format("portraits/{}.png", character.index));
    });
    // An avatar's file is named by its place in the list, from 0, and not by the sitter's index,
    // which starts at 1. Moving an entry would therefore change the picture behind a stored
    // number.
    parallelFor(std::size(avatarSitters), [&](std::size_t number) {
        writeImage(avatarOf(modelOf(avatarSitters[number]), int(number)),
                   assets / fmt::format("Assets/_Tessaroy/UI/Avatars/{}.jpg", number));
    });
}

} // namespace

int main(int count, char** arguments) {
    // The program's own name counts as the first argument, so two folders make three.
    if (count != 3) {
        fmt::print(stderr, "Usage: make_figures ASSET_FOLDER DATA_FOLDER\n");
        return 2;
    }
    try {
        writeFigures(arguments[1], arguments[2]);
    } catch (const std::exception& error) {
        // Failure ends with 1 and wrong usage with 2, so a build script can tell them apart.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
