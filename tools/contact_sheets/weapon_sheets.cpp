// Every weapon model that the items name, seen from the flat of the blade, so that the market's versions can be told
// from the default ones.
#include "albums.h"
#include "studio.h"

#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_view.h"
#include "platform/render/model.h"

#include <set>

namespace kestrava {
namespace {

// The keys under Items/Models, class by class, each weapon's models side by side.
std::set<std::string> weaponModels() {
    const std::filesystem::path assets = Assets::folder();
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "Items/Models")) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() == ".glb") keys.insert((file.parent_path() / file.stem()).lexically_relative(assets));
    }
    return keys;
}

void drawWeapons(const std::string& file) {
    constexpr glm::ivec2 cell{360, 120};
    Studio studio(cell);
    for (const std::string& key : weaponModels()) {
        clearStage();
        setSky(std::make_shared<Sky>());
        // Blades run along +z with the edge down, so a camera on -x sees the flat, the point to the left.
        const Ref<SceneObject> weapon = Assets::get<Model>(key)->build();
        Bounds bounds;
        for (const Ref<MeshView>& view : weapon->getAllInTree<MeshView>()) bounds.include(view->worldBounds());
        const vec3 size = bounds.size();
        const Ref<Camera> camera = SceneObject::create("Camera")->add<Camera>();
        camera->orthographicSize = 0.55f * std::max(size.y, size.z * float(cell.y) / float(cell.x));
        camera->backdrop = Backdrop::Plain;
        camera->color = rgb(0x8a8f98);
        camera->object().setPosition(bounds.center() - axis::right * 5.f);
        camera->object().lookAt(bounds.center());
        play(0.1f);
        studio.shoot();
    }
    studio.saveSheet(file, 6);
}

} // namespace

void drawWeaponSheets(const Album& album) {
    if (album.wants("weapons")) drawWeapons(album.fileOf("weapons"));
}

} // namespace kestrava
