/*
 * Saves each picture at once as a PNG named by its key, and gathers borders under a lock until
 * saveBorders writes them out. That call reads without the lock, so adding must be over.
 */
#include "pictures/album.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace art::pictures {

void Album::add(const std::string& key, const Canvas& picture) const {
    picture.save(folder / (key + ".png"));
}

void Album::add(const std::string& key, const Canvas& picture, Border border) {
    add(key, picture);
    const std::scoped_lock lock(bordersLock);
    borders[key] = border;
}

void Album::saveBorders() const {
    const std::filesystem::path path = folder / "ui/borders.json";
    std::ofstream file(path);
    file << nlohmann::json(borders) << std::endl;
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

} // namespace art::pictures
