#include "shell/main_menu_panel_switcher.h"

#include "platform/core/scene_object.h"
#include "player/player_data.h"

namespace kestrava {

void MainMenuPanelSwitcher::OpenPanel(Ref<SceneObject> panel) {
    if (!panel) return;
    setActive(_lastScreen, false);
    _lastScreen = panel;
    panel->setActive(true);
}

void MainMenuPanelSwitcher::GoToTheArmyScreen() {
    if (!PlayerData::Account) return dontHaveAccountPopup->setActive(true);
    OpenPanel(armyPanel);
}

void MainMenuPanelSwitcher::GoToBattleScreen() {
    if (!PlayerData::Account) return dontHaveAccountPopup->setActive(true);
    mainMenuScreen->setActive(false);
    chooseEnvironment->setActive(true);
}

} // namespace kestrava
