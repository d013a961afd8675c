/*
 * Draws the families of sheets one after another against a save folder of their own, and supplies
 * the empty stage and the steady clock they are drawn with.
 */
#include "albums.h"

#include "platform/core/background.h"
#include "platform/core/frame.h"
#include "platform/core/scene_object.h"
#include "platform/storage/data_folder.h"
#include "player/items_service.h"
#include "scenes/scenes.h"

namespace kestrava {

void drawAlbums(const std::filesystem::path& folder, const AlbumOptions& options) {
    std::filesystem::create_directories(folder);
    registerScenes();
    // No player's equipment is to show, nor to be touched.
    const std::filesystem::path saves = folder / ".gallery-saves";
    DataFolder::open(saves);

    const Album album{folder, options};
    drawFigureSheets(album);
    drawSpriteSheets(album);
    drawWeaponSheets(album);
    drawFatalityStrips(album);
    resetWorld();
    std::filesystem::remove_all(saves);
}

void clearStage() {
    resetWorld();
    SceneObject::create("Items")->add<ItemsService>();
}

void play(float seconds) {
    constexpr float frameTime = 1.f / 60;
    // Rounds to whole frames: 0.1 seconds are 6, and a span of zero or less steps none.
    for (long left = std::lround(seconds / frameTime); left > 0; --left) {
        // Done before each frame, so that what a picture shows does not hang on how fast loading
        // went.
        finishBackgroundWork();
        stepFrame(frameTime);
    }
}

} // namespace kestrava
