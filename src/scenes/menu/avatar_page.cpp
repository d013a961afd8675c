// The avatar page.
#include "player/avatar_list_generator.h"
#include "scenes/menu/menu_scene.h"

namespace kestrava {
namespace {

Ref<AvatarItem> makeAvatarTemplate() {
    const Panel tile = Panel::makeTemplate("Avatar choice").size(0, 0).tappable();
    const Ref<AvatarItem> item = tile.add<AvatarItem>();
    item->button = tile;
    item->avatarImage = tile.picture({}).stretch(4);
    tile.image("frame_gold").stretch();
    const Panel locker = tile.swatch(Color(vec3(Theme::ink), 0.45f)).stretch(4);
    locker.icon("lock", 72);
    item->locker = locker;
    const Panel border = tile.image("frame_red").stretch(-10);
    border.image("round_red").at(Anchor::bottomRight, {8, -8}).size(76, 76).icon("check", 40);
    item->border = border;
    return item;
}

} // namespace

Ref<AvatarListGenerator> buildAvatarPage(Panel parent, Ref<SceneObject> previousPage) {
    const Panel page = addMenuPage(parent, "Avatar page", "Choose your face");
    const Ref<AvatarListGenerator> list = page.add<AvatarListGenerator>();
    list->previousPage = previousPage;
    list->backButton = page.backButton().closes(page).opens(previousPage);
    list->avatarTemplate = makeAvatarTemplate();

    const Panel column = page.body().column(40);
    list->contentParent = column.sheet(Tone::Ink).grid(vec2(196), 8, 20).size(1708, 412);
    list->continueButton = column.button("Continue", Tone::Red).size(520, 112).textSize(42);
    list->continueButton->interactable = false;
    return list;
}

} // namespace kestrava
