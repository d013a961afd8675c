// Collects finished pictures under their keys, and the families of pictures that fill it.
#pragma once

#include "pictures/canvas.h"

#include <array>
#include <map>
#include <mutex>
#include <string>

namespace art::pictures {

// The margins of a picture that keep their size when it is stretched: left, top, right and bottom, in pixels.
using Border = std::array<int, 4>;

constexpr Border evenBorder(int pixels) {
    return {pixels, pixels, pixels, pixels};
}

// Pictures may be added from several threads at once.
class Album {
public:
    explicit Album(std::filesystem::path assetFolder) : folder(std::move(assetFolder)) {}

    void add(const std::string& key, const Canvas& picture) const;
    void add(const std::string& key, const Canvas& picture, Border border);
    void saveBorders() const;

private:
    std::filesystem::path folder;
    std::mutex bordersLock;
    std::map<std::string, Border> borders;
};

void addPanels(Album& album);
void addControls(Album& album);
void addGlyphs(Album& album);
void addHeraldry(Album& album);
void addPieces(Album& album);
void addBoardMarks(Album& album);
void addSlots(Album& album);
void addWeapons(Album& album);
void addResources(Album& album);
void addRewards(Album& album);
void addTitle(Album& album);
void addEndScreens(Album& album);
void addEffects(Album& album);
// An icon for every entry of an item catalogue that is no weapon. Throws std::runtime_error, naming a faulty entry.
void addItems(Album& album, const std::filesystem::path& catalogue);

} // namespace art::pictures
