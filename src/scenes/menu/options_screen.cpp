// The options screen, with the button that erases everything.
#include "player/accounts.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/option_pages.h"
#include "shell/sound_manager.h"

namespace kestrava {

void buildOptionsScreen(MenuScene& menu) {
    const Panel screen = menu.screen("Options");
    menu.optionsScreen = screen;
    buildOptionPages(screen.body(), menu.sound->audioSource);

    const Confirmation erasing = menu.confirmation(
        "Erase all data?", "Every account on this device will be lost, with its army and its history.", "Erase");
    erasing.yes.onClick(menu.accounts, &Accounts::RemoveAllData);
    // Named in words: a bare bin beside the title could as well mean the options.
    screen.button("Erase all data")
        .withIcon("trash")
        .width(400)
        .at(Anchor::topRight, {-Theme::screenMargin, -38})
        .opens(erasing.popup);
}

} // namespace kestrava
