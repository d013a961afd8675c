// Collects finished pictures under their keys, and the families of pictures that fill it.
#pragma once

#include "pictures/canvas.h"

#include <array>
#include <map>
#include <string>

namespace kestrava::pictures {

// The margins of a picture that keep their size when it is stretched: left, top, right and bottom, in pixels.
using Border = std::array<int, 4>;

constexpr Border evenBorder(int pixels) {
    return {pixels, pixels, pixels, pixels};
}

class Album {
public:
    explicit Album(std::filesystem::path assetFolder) : folder(std::move(assetFolder)) {}

    void add(const std::string& key, const Canvas& picture) const;
    void add(const std::string& key, const Canvas& picture, Border border);
    void saveBorders() const;

private:
    std::filesystem::path folder;
    std::map<std::string, Border> borders;
};

void addPanels(Album& album);
void addControls(Album& album);
void addGlyphs(Album& album);

} // namespace kestrava::pictures
