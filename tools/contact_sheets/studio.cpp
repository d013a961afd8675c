/*
 * Each shot draws the scene as it stands and appends the pixels read back to a list. Saving pastes
 * that list into one texture, row by row, writes it as a PNG and empties the list, so the same
 * studio can start another sheet. All shots share the studio's size, which is why the cells line
 * up.
 */
#include "studio.h"

#include "platform/core/scene_object.h"
#include "platform/render/mesh_view.h"

namespace kestrava {
namespace {

void paste(const Texture& frame, Texture& sheet, int column, int row) {
    for (int y = 0; y < frame.height; ++y) {
        // Counted in pixels: with 128-pixel frames on a sheet 2560 wide, column 2, row 1, y 0
        // starts at 128 * 2560 + 256.
        const std::size_t corner =
            std::size_t(row * frame.height + y) * sheet.width + std::size_t(column) * frame.width;
        std::copy_n(&frame.pixels[std::size_t{4} * y * frame.width], 4 * frame.width, &sheet.pixels[4 * corner]);
    }
}

} // namespace

Studio::Studio(glm::ivec2 size, Smoothing smoothing) : size(size), context(size) {
    renderer.smoothing = smoothing;
}

void Studio::shoot() {
    renderer.draw(size);
    pictures.push_back(Renderer::readPixels(size));
}

void Studio::saveSheet(const std::string& file, int columns) {
    const int count = static_cast<int>(pictures.size());
    columns = std::min(columns, count);
    // Rounds the rows up: 45 pictures in 20 columns need 3.
    Texture sheet{.width = size.x * columns, .height = size.y * ((count + columns - 1) / columns)};
    sheet.pixels.resize(std::size_t{4} * sheet.width * sheet.height);
    for (int index = 0; index < count; ++index) paste(pictures[index], sheet, index % columns, index / columns);
    sheet.savePng(file);
    pictures.clear();
}

void addFloor() {
    MeshPart part{.indices = {0, 1, 2, 0, 2, 3}};
    for (const vec2& corner : {vec2(-1, -1), vec2(-1, 1), vec2(1, 1), vec2(1, -1)})
        part.vertices.push_back({vec3(corner.x, 0, corner.y) * 300.f, axis::up, {205, 190, 160, 255}});
    SceneObject::create("Floor")->add<MeshView>(std::make_shared<Mesh>(std::vector{part}));
}

} // namespace kestrava
