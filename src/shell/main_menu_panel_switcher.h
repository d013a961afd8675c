// MainMenuPanelSwitcher: shows the main menu's screens one at a time.
#pragma once

#include "platform/core/component.h"

namespace kestrava {

class MainMenuPanelSwitcher : public Component {
public:
    // Does nothing for the character panel while that has no character to show.
    void OpenPanel(Ref<SceneObject> panel);
    // These two need a current account, and a battle its whole army.
    void GoToTheArmyScreen();
    void GoToBattleScreen(); // its way back must hide it, as it does not count as the last screen
    void BackToMainScreen() { OpenPanel(mainMenuScreen); }

    Ref<SceneObject> armyPanel;
    Ref<SceneObject> chooseEnvironment;
    Ref<SceneObject> mainMenuScreen;
    Ref<SceneObject> dontHaveAccountPopup;
    Ref<SceneObject> noArmyPopup; // says why there is no battle

private:
    void onCreate() override { _lastScreen = mainMenuScreen; }

    Ref<SceneObject> _lastScreen;
};

} // namespace kestrava
