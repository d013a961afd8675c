// Photographs each place of a match from its marker "Viewpoint", as ui/places/<name>.png.
#include "platform/core/frame.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/render/renderer.h"
#include "platform/render/windowless_context.h"

#include <fmt/format.h>

#include <filesystem>

// The handler covers the whole body, so a failure in any place ends the run with status 1;
// pictures already saved stay.
int main(int count, char** arguments) try {
    using namespace kestrava;
    if (count != 2) throw std::invalid_argument("usage: make_postcards ASSET_FOLDER");
    Assets::setFolder(arguments[1]);
    const std::filesystem::path folder = std::filesystem::path(arguments[1]) / "ui/places";
    std::filesystem::create_directories(folder);

    const glm::ivec2 size{960, 640};
    // Declared before the textures and the renderer, so that it exists when they are made and is
    // destroyed after them.
    const WindowlessContext context(size);
    TextureCache textures;
    Renderer renderer(textures);
    for (const std::string name : {"beach", "yard", "room"}) {
        const Ref<SceneObject> place = Assets::get<Model>("places/" + name)->build();
        // The camera goes on the marker's own node and so takes its position and direction from
        // the place.
        place->findDescendant("Viewpoint")->add<Camera>()->sky = Assets::get<Sky>("places/" + name + "_sky");
        // A step of no time: the frame is run before drawing, but nothing moves on.
        stepFrame(0);
        renderer.draw(size);
        Renderer::readPixels(size).savePng(folder / (name + ".png"));
        // Clears the scene, or the next picture would have this place in it as well.
        resetWorld();
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "make_postcards: {}\n", error.what());
    return 1;
}
