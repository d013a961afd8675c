#include "platform/render/texture_cache.h"

#include <algorithm>
#include <bit>

namespace kestrava {
namespace {

struct Level {
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
};

Level premultiplied(const Texture& texture) {
    Level level{texture.width, texture.height, texture.pixels};
    level.pixels.resize(std::size_t{4} * texture.width * texture.height);
    for (std::size_t pixel = 0; pixel < level.pixels.size(); pixel += 4) {
        const int alpha = level.pixels[pixel + 3];
        if (alpha == 255) continue;
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            level.pixels[channel] = static_cast<std::uint8_t>((level.pixels[channel] * alpha + 127) / 255);
    }
    return level;
}

// The next level down: each pixel the mean of the two by two it covers. Of an odd row or column, the last is left out,
// and a side of one pixel stays one.
Level halved(const Level& level) {
    Level half{std::max(level.width / 2, 1), std::max(level.height / 2, 1), {}};
    half.pixels.resize(std::size_t{4} * half.width * half.height);
    const std::size_t rowLength = std::size_t{4} * level.width;
    const std::size_t across = level.width > 1 ? 4 : 0;
    const std::size_t down = level.height > 1 ? rowLength : 0;
    const std::size_t step = 2 * across;
    std::uint8_t* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* corner = level.pixels.data() + 2 * down * y;
        for (int x = 0; x < half.width; ++x, corner += step) {
            for (std::size_t channel = 0; channel < 4; ++channel) {
                const int sum = corner[channel] + corner[channel + across] + corner[channel + down] +
                                corner[channel + across + down];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

} // namespace

// The levels are made here rather than by glGenerateMipmap, which a software renderer carries out by drawing, with
// shaders of its own to compile: that cost more than the rest of the first frame.
TextureCache::Copy::Copy(const Texture& texture) {
    if (texture.pixels.empty()) { // a render target, clear until it is drawn into
        gl::bindSmooth(object);
        const std::vector<std::uint8_t> clear(std::size_t{4} * texture.width * texture.height);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     clear.data());
        return;
    }
    // Reading one level only takes half the work of blending two.
    gl::bindSmooth(object, GL_LINEAR_MIPMAP_NEAREST);
    const int levels = std::bit_width(static_cast<unsigned>(std::max({texture.width, texture.height, 1})));
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, texture.width, texture.height);
    Level level = premultiplied(texture);
    for (int index = 0; index < levels; ++index) {
        if (index > 0) level = halved(level);
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.pixels.data());
    }
}

GLuint TextureCache::bind(const Sprite& texture) {
    const GLuint name = copies.of(texture).object.id();
    glBindTexture(GL_TEXTURE_2D, name);
    return name;
}

} // namespace kestrava
