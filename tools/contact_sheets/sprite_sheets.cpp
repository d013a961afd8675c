// Every picture of a folder of assets on one sheet, each fitted into a square.
#include "albums.h"
#include "studio.h"

#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_view.h"

#include <set>

namespace kestrava {
namespace {

// The keys are paths relative to the asset folder, extension included, as loadSprite() takes them.
// A directory is walked in no fixed order; the set sorts the keys, so a picture keeps its place
// from run to run.
std::set<std::string> picturesIn(const std::string& folder) {
    const std::filesystem::path assets = Assets::folder();
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / folder)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() == ".png" || file.extension() == ".jpg") keys.insert(file.lexically_relative(assets));
    }
    return keys;
}

// One scene serves the whole sheet: only the sprite and its size change between shots.
void drawSprites(const std::string& folder, const std::string& file) {
    clearStage();
    const Ref<Camera> camera = SceneObject::create("Camera")->add<Camera>();
    camera->object().setPosition(-axis::forward);
    // Half the height in view, so 1.06 units show. A sprite's longer side is 1 unit, which leaves
    // 0.03 free at each edge.
    camera->orthographicSize = 0.53f;
    camera->backdrop = Backdrop::Plain;
    camera->color = rgb(0x8a8f98); // shows white glyphs as well as black ones
    const Ref<SpriteView> view = SceneObject::create("Sprite")->add<SpriteView>();
    play(0.1f);

    Studio studio({128, 128});
    for (const std::string& key : picturesIn(folder)) {
        view->sprite = loadSprite(key);
        const vec2 size(view->sprite->width, view->sprite->height);
        // Scales the longer side to 1 and keeps the proportions: 256 by 64 pixels becomes 1 by
        // 0.25.
        view->size = size / std::max(size.x, size.y);
        studio.shoot();
    }
    studio.saveSheet(file, 20);
}

} // namespace

void drawSpriteSheets(const Album& album) {
    constexpr std::pair<const char*, const char*> sheets[] = {{"sprites_interface", "ui"},
                                                              {"sprites_effects", "effects"},
                                                              {"sprites_portraits", "portraits"},
                                                              {"sprites_avatars", "Assets"},
                                                              {"sprites_items", "Items/Icons"}};
    for (const auto& [sheet, folder] : sheets) {
        // A folder is read only when its sheet is wanted.
        if (album.wants(sheet)) drawSprites(folder, album.fileOf(sheet));
    }
}

} // namespace kestrava
