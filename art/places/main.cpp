// Writes places/<name>.glb for every place.
#include "kit/gltf_writer.h"
#include "kit/parallel.h"
#include "places/places.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

int main(int count, char** arguments) try {
    using namespace art;
    if (count != 3) throw std::invalid_argument("usage: make_places ASSET_FOLDER DATA_FOLDER");
    const std::filesystem::path assets = arguments[1], data = arguments[2];
    const auto looks = nlohmann::json::parse(std::ifstream(data / "places.json"));

    const std::pair<std::string, places::Scenery (*)(vec3)> builders[] = {
        {"beach", places::beach}, {"yard", places::yard}, {"room", places::room}, {"menu", places::menu}};
    parallelFor(std::size(builders), [&](std::size_t index) {
        const auto& [name, build] = builders[index];
        const std::array<float, 3> light = looks.at(name).at("sky").at("keyDirection");
        writeGltf(toModel(build({light[0], light[1], light[2]})), assets / "places" / (name + ".glb"));
    });
} catch (const std::exception& error) {
    fmt::print(stderr, "make_places: {}\n", error.what());
    return 1;
}
