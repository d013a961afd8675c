// A picture in memory. The renderer makes its own copy on first use.
#pragma once

#include "platform/assets/assets.h"

#include <glm/vec4.hpp>

#include <cstdint>

namespace kestrava {

struct Texture {
    static constexpr std::array extensions{".png", ".jpg"};
    static Texture read(const AssetFile& file);

    // Throws std::runtime_error when the file cannot be written.
    void savePng(const std::string& path) const;

    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // RGBA, not premultiplied, top row first
    glm::vec4 border;                 // left, top, right and bottom of a nine-slice, in pixels, from ui/borders.json
};

using Sprite = Asset<Texture>;

// Throws AssetError.
inline Sprite loadSprite(const std::string& key) {
    return Assets::get<Texture>(key);
}

} // namespace kestrava
