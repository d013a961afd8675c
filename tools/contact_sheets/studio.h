// Takes pictures of the scene without a window, and lays them out on sheets.
#pragma once

#include "platform/render/renderer.h"
#include "platform/render/windowless_context.h"

namespace kestrava {

class Studio {
public:
    explicit Studio(glm::ivec2 size, Smoothing smoothing = Smoothing::Multisampled);

    void shoot();
    // Writes the pictures taken since the last sheet, row by row.
    void saveSheet(const std::string& file, int columns);

private:
    glm::ivec2 size;
    WindowlessContext context;
    TextureCache textures;
    Renderer renderer{textures};
    std::vector<Texture> pictures;
};

// Plain ground at y = 0.
void addFloor();

} // namespace kestrava
