/*
 * Reads a JSON list of characters in file order and gives up at the first entry that does not fit.
 */
#include "figures/character.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace art::figures {
namespace {

Clan clanNamed(const std::string& name) {
    if (name == "MINAMOTO") return Clan::Minamoto;
    if (name == "SATOSHI") return Clan::Satoshi;
    if (name == "SHIMAZU") return Clan::Shimazu;
    throw std::runtime_error("unknown clan " + name);
}

} // namespace

std::vector<Character> readCharacters(const std::filesystem::path& file) {
    std::vector<Character> characters;
    try {
        for (const auto& entry : nlohmann::json::parse(std::ifstream(file))) {
            const Character character{entry.at("index"), entry.at("class"), clanNamed(entry.at("clan")),
                                      entry.at("look")};
            if (character.look < 0) throw std::runtime_error("a look cannot be negative");
            characters.push_back(character);
        }
    } catch (const std::exception& error) {
        // Only finished entries are in the list, so its size plus one is the number of the failing
        // entry: after two good ones it says 3. A file that cannot be parsed at all is reported as
        // entry 1.
        throw std::runtime_error(fmt::format("{}, entry {}: {}", file.string(), characters.size() + 1, error.what()));
    }
    return characters;
}

} // namespace art::figures
