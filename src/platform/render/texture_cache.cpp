#include "platform/render/texture_cache.h"

namespace kestrava {

TextureCache::Copy::Copy(const Texture& texture) {
    const bool renderTarget = texture.pixels.empty();
    std::vector<std::uint8_t> pixels = texture.pixels;
    pixels.resize(std::size_t{4} * texture.width * texture.height);
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4)
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * pixels[pixel + 3] + 127) / 255);

    // Reading one level only takes half the work of blending two.
    gl::bindSmooth(object, renderTarget ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    if (!renderTarget) glGenerateMipmap(GL_TEXTURE_2D);
}

GLuint TextureCache::bind(const Sprite& texture) {
    const GLuint name = copies.of(texture).object.id();
    glBindTexture(GL_TEXTURE_2D, name);
    return name;
}

} // namespace kestrava
