/*
 * Decodes pictures to RGBA through stb_image and writes them out as PNG. Reading a picture also
 * looks up its border in a JSON asset, so it can cause a second file to be read on the same
 * thread.
 */
#include "platform/assets/texture.h"

#include "platform/assets/json_asset.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace kestrava {
namespace {

constexpr int channels = 4;

glm::vec4 borderOf(const std::string& key) {
    const std::string table = "ui/borders";
    if (!Assets::exists<JsonAsset>(table)) return {};
    // A picture that the table does not list gets four zeros.
    const auto sides = Assets::get<JsonAsset>(table)->json.value(key, std::array<float, 4>{});
    return {sides[0], sides[1], sides[2], sides[3]};
}

} // namespace

Texture Texture::read(const AssetFile& file) {
    Texture texture{.name = file.name, .border = borderOf(file.key)};
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.bytes.data()), static_cast<int>(file.bytes.size()),
                              &texture.width, &texture.height, nullptr, channels),
        stbi_image_free);
    if (!decoded) throw std::runtime_error("it is no PNG or JPEG picture");
    // Starting from std::size_t keeps the product out of int arithmetic; a 64 by 32 picture takes
    // 8192 bytes.
    texture.pixels.assign(decoded.get(), decoded.get() + std::size_t{channels} * texture.width * texture.height);
    return texture;
}

void Texture::savePng(const std::string& path) const {
    if (!stbi_write_png(path.c_str(), width, height, channels, pixels.data(), width * channels)) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace kestrava
