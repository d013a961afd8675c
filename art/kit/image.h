// A picture in memory, with the little that the generators need: layering, shrinking, PNG and JPEG files.
#pragma once

#include "kit/model.h"

#include <filesystem>

namespace art {

// Rows run from the top. Colours are sRGB and are not multiplied by their alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int width, int height, Color fill = Color(0))
        : width(width), height(height), pixels(std::size_t(width) * height, fill) {}

    Color& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Color& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    // Lays another picture over this one; what falls outside is dropped.
    void draw(const Image& top, int left = 0, int upper = 0);
};

Color over(Color top, Color bottom);

// The picture at 1/factor of its size, each pixel the mean of those it stands for.
Image shrunk(const Image& image, int factor);

// Writes a JPEG if the name ends in ".jpg", else a PNG, and makes the folders. Throws if it cannot.
void writeImage(const Image& image, const std::filesystem::path& file);

} // namespace art
