// Writes a file so that a reader sees all of it or none.
#pragma once

#include <filesystem>
#include <fstream>

namespace kestrava::server {

inline void writeWholeFile(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path draft = path.string() + ".draft";
    std::ofstream file(draft, std::ios::binary);
    file << text;
    file.close();
    if (!file) throw std::runtime_error("cannot write " + draft.string());
    std::filesystem::rename(draft, path);
}

} // namespace kestrava::server
