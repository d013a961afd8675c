/*
 * Layers, shrinks and saves pictures whose colours are not multiplied by alpha. over and shrunk
 * therefore weight each colour by its alpha and divide again at the end, so that clear pixels lend
 * no tint.
 */
#include "kit/image.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art {

Color over(Color top, Color bottom) {
    // Half-clear white over half-clear black: 0.25 of the lower one shows, alpha is 0.75 and the
    // colour 0.5 / 0.75 = 0.667.
    const float showing = bottom.a * (1 - top.a);
    const float alpha = top.a + showing;
    // Avoids dividing by zero where both are clear.
    if (alpha <= 0) return bottom;
    return {(vec3(top) * top.a + vec3(bottom) * showing) / alpha, alpha};
}

void Image::draw(const Image& top, int left, int upper) {
    // The bounds are clipped beforehand: with `left` at -10, drawing starts at x 0 with the top's
    // column 10.
    for (int y = std::max(upper, 0); y < std::min(upper + top.height, height); ++y)
        for (int x = std::max(left, 0); x < std::min(left + top.width, width); ++x)
            at(x, y) = over(top.at(x - left, y - upper), at(x, y));
}

Image shrunk(const Image& image, int factor) {
    // Pixels left over are dropped: 10 by 10 at factor 3 gives 3 by 3. The factor must be at least
    // 1.
    Image result(image.width / factor, image.height / factor);
    for (int y = 0; y < result.height; ++y)
        for (int x = 0; x < result.width; ++x) {
            vec4 sum(0);
            for (int row = 0; row < factor; ++row)
                for (int column = 0; column < factor; ++column) {
                    const Color sample = image.at(x * factor + column, y * factor + row);
                    sum += vec4(vec3(sample) * sample.a, sample.a);
                }
            // One opaque red pixel among three clear ones gives pure red with alpha 0.25. Wholly
            // clear blocks stay at zero.
            if (sum.a > 0) result.at(x, y) = {vec3(sum) / sum.a, sum.a / float(factor * factor)};
        }
    return result;
}

void writeImage(const Image& image, const std::filesystem::path& file) {
    constexpr int channels = 4, jpegQuality = 92;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(image.pixels.size() * channels);
    // Values are clamped before rounding, so none wraps round in a byte; 0.5 becomes 128.
    for (const Color& pixel : image.pixels)
        for (int channel = 0; channel < channels; ++channel)
            bytes.push_back(std::uint8_t(std::lround(std::clamp(pixel[channel], 0.f, 1.f) * 255)));

    // A bare file name has no folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const bool written =
        file.extension() == ".jpg"
            ? stbi_write_jpg(file.c_str(), image.width, image.height, channels, bytes.data(), jpegQuality)
            : stbi_write_png(file.c_str(), image.width, image.height, channels, bytes.data(), image.width * channels);
    if (!written) throw std::runtime_error("Cannot write " + file.string());
}

} // namespace art
