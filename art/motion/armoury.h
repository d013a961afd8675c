// Writes the model and the icon of every weapon in the item catalogues, at the keys the game asks for.
#pragma once

#include <filesystem>

namespace art::motion {

// A weapon's `code` reads "<kind>/<finish>". Throws, naming the file and the entry, when one does not.
void writeWeapons(const std::filesystem::path& assets, const std::filesystem::path& catalogue);

} // namespace art::motion
