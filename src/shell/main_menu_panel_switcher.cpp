/*
 * Opens a menu screen by hiding the last one and remembering the new one. The ways to the army and
 * the battle check PlayerData first and show a popup when something is missing.
 */
#include "shell/main_menu_panel_switcher.h"

#include "platform/core/scene_object.h"
#include "player/player_data.h"
#include "screens/character_panel.h"

namespace kestrava {

void MainMenuPanelSwitcher::OpenPanel(Ref<SceneObject> panel) {
    if (!panel) return;
    // Refused before anything is hidden, so the last screen stays on show.
    if (const auto characterPanel = panel->get<CharacterPanel>();
        characterPanel && !characterPanel->HasCurCharacterFieldNull())
        return;
    // Hiding comes first, so that reopening the last screen leaves it shown.
    setActive(_lastScreen, false);
    _lastScreen = panel;
    panel->setActive(true);
}

void MainMenuPanelSwitcher::GoToTheArmyScreen() {
    if (!PlayerData::Account) return dontHaveAccountPopup->setActive(true);
    OpenPanel(armyPanel);
}

// The board would stand empty without an army.
void MainMenuPanelSwitcher::GoToBattleScreen() {
    if (!PlayerData::Account) return dontHaveAccountPopup->setActive(true);
    if (!PlayerData::Army) return setActive(noArmyPopup, true);
    mainMenuScreen->setActive(false);
    chooseEnvironment->setActive(true);
}

} // namespace kestrava
