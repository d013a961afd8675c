// Writes the model and the two skies of every place.
#include "kit/gltf_writer.h"
#include "kit/parallel.h"
#include "places/places.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

void writeJson(const nlohmann::json& value, const std::filesystem::path& file) {
    // The endl flushes the stream, so a full disk is noticed here and not lost when the file
    // closes. The folder must exist already, as ofstream does not make one.
    if (!(std::ofstream(file) << value.dump(2) << std::endl)) throw std::runtime_error("cannot write " + file.string());
}

} // namespace

int main(int count, char** arguments) try {
    using namespace art;
    if (count != 3) throw std::invalid_argument("usage: make_places ASSET_FOLDER DATA_FOLDER");
    const std::filesystem::path assets = arguments[1], data = arguments[2];
    const auto looks = nlohmann::json::parse(std::ifstream(data / "places.json"));

    // The name is both the key in places.json and the stem of the three files written.
    const std::pair<std::string, places::Scenery (*)(vec3)> builders[] = {{"beach", places::beach},
                                                                          {"yard", places::yard},
                                                                          {"room", places::room},
                                                                          {"menu", places::menu},
                                                                          {"alcove", places::alcove}};
    // Runs share the parsed looks for reading, and each writes files of its own name.
    parallelFor(std::size(builders), [&](std::size_t index) {
        const auto& [name, build] = builders[index];
        nlohmann::json sky = looks.at(name).at("sky");
        const std::array<float, 3> light = sky.at("keyDirection");
        writeGltf(toModel(build({light[0], light[1], light[2]})), assets / "places" / (name + ".glb"));
        writeJson(sky, assets / "places" / (name + "_sky.json"));
        // Overwrites the keys that the cinematic sky gives and keeps the rest, so the plain sky
        // must be written first. The model keeps the plain sky's key direction.
        sky.update(looks.at(name).at("cinematicSky"));
        writeJson(sky, assets / "places" / (name + "_cinematic_sky.json"));
    });
} catch (const std::exception& error) {
    fmt::print(stderr, "make_places: {}\n", error.what());
    return 1;
}
