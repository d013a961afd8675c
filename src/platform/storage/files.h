// Whole files, read and written so that a kill at any moment leaves the old content or the new.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrava {

// None when the file is missing or cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

// Writes beside the file, syncs, and renames. Only its owner may read the result. Throws std::system_error.
void replaceWholeFile(const std::string& path, std::string_view bytes);

} // namespace kestrava
