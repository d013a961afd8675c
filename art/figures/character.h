// What the catalogue says about a character, as far as it shows.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace art::figures {

enum class Clan { Minamoto, Satoshi, Shimazu };

struct Character {
    int index = 0;
    std::string className; // as in the catalogue: "PAWN_Ashigaru"
    Clan clan = Clan::Minamoto;
    int look = 0; // tells apart the characters of one class and clan
};

// Throws, naming the file and the entry, when the catalogue is malformed.
std::vector<Character> readCharacters(const std::filesystem::path& file);

} // namespace art::figures
