// The avatar page.
#include "platform/ui/text.h"
#include "player/accounts.h"
#include "player/avatar_list_generator.h"
#include "player/player_data.h"
#include "scenes/menu/menu_scene.h"
#include "shell/panel_widgets.h"

namespace kestrava {
namespace {

// The tile has no size of its own, since the grid in buildAvatarPage gives its cells one. Its
// layers lie in the order they are added: the face, the gold frame, the dark cover with the lock,
// the "Yours" mark and the red border with its tick.
Ref<AvatarItem> makeAvatarTemplate() {
    const Panel tile = Panel::makeTemplate("Avatar choice").size(0, 0).tappable();
    const Ref<AvatarItem> item = tile.add<AvatarItem>();
    item->button = tile;
    item->avatarImage = tile.picture({}).stretch(4);
    tile.image("frame_gold").stretch();
    // At 0.45 opacity the cover darkens a locked face but still lets it show through.
    const Panel locker = tile.swatch(Color(vec3(Theme::ink), 0.45f)).stretch(4);
    locker.icon("lock", 72);
    item->locker = locker;
    const Panel current = tile.swatch(Color(vec3(Theme::ink), 0.85f)).named("Current").at(Anchor::bottom, {0, 4});
    current.size(188, 46).text("Yours").font(Font::Bold).textSize(26).color(Theme::gold).align(Anchor::center);
    item->currentMark = current.hidden();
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
    // The way back closes this page and opens the one passed in, so previousPage must already
    // exist when this is called.
    list->backButton = page.backButton().closes(page).opens(previousPage);
    list->avatarTemplate = makeAvatarTemplate();

    const Panel column = page.body().column(40);
    const Panel sheet = column.sheet(Tone::Ink).spacing(28);
    // The size fits eight columns and two rows exactly: 8 * 196 + 7 * 20 = 1708 wide, and 2 * 196
    // + 20 = 412 high. Change the cell, the gap or the column count and these must follow.
    list->contentParent = sheet.grid(vec2(196), 8, 20).size(1708, 412);

    // Until the account has a face there is no way back, so the page says why.
    const Ref<Text> saying = sheet.text({}).named("Saying").align(Anchor::center).oneLine();
    page.add<DefaultEventListener>()->enabledEvent.add(saying, [saying] {
        // The null test has to come first, because the account is dereferenced right after it. The
        // sentence is chosen anew whenever the page appears, since the account may have changed in
        // between.
        const bool first = !PlayerData::Account || !Accounts::hasChosenAvatar(*PlayerData::Account);
        saying->text = first ? "Choose a face to finish your account. You can change it later in your profile."
                             : "Your face stands beside your name, on this device and in battle.";
    });
    list->continueButton = column.button("Continue", Tone::Red).size(520, 112).textSize(42);
    // The button starts disabled and gets no click handler here. The list works it through this
    // field.
    list->continueButton->interactable = false;
    return list;
}

} // namespace kestrava
