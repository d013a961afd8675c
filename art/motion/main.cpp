// Makes the clips, the horses and the weapons.
#include "kit/gltf_writer.h"
#include "motion/armoury.h"
#include "motion/clip_files.h"
#include "motion/fatalities/choreography.h"
#include "motion/horse.h"
#include "motion/weapons.h"

#include <fmt/format.h>

// The handler covers the whole body: any standard exception prints its message and returns 1.
// Files written before it stay on disk.
int main(int argumentCount, char** arguments) try {
    using namespace art::motion;
    if (argumentCount != 3) throw std::invalid_argument("usage: make_motion ASSET_FOLDER DATA_FOLDER");
    const std::filesystem::path assets = arguments[1];
    const std::filesystem::path data = arguments[2];

    // Takes the model by value, since it adds the choreographed clips to the model's own before
    // writing.
    const auto writeClips = [&](art::Model model, const std::vector<art::Clip>& more, const char* key) {
        model.clips.insert(model.clips.end(), more.begin(), more.end());
        art::writeGltf(model, assets / key);
    };
    // Comes first because both clip files below take part of its result.
    const FatalityClips fatalities = choreograph(data / "fatalities.json");
    writeClips(humanoidClips(), fatalities.humanoid, "clips/humanoid.glb");
    writeClips(horseClips(), fatalities.horse, "clips/horse.glb");
    // One file per clan; the clan's name becomes part of the file name, so names must differ.
    for (const ClanColors& clan : clans)
        art::writeGltf(horse::model(clan), assets / fmt::format("figures/horse_{}.glb", clan.name));
    art::writeGltf(arrowModel(), assets / "figures/arrow.glb");
    writeWeapons(assets, data / "default_items.json");
    writeWeapons(assets, data / "market_items.json");
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
