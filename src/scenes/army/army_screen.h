// The main menu's army editor, with the character panel that it opens.
#pragma once

#include "scenes/kit/panel.h"

namespace kestrava {

class Accounts;
class ArmyController;
class Camera;
class MainMenuPanelSwitcher;

// Both screens start hidden. The editor becomes the switcher's `armyPanel`.
Ref<ArmyController> buildArmyScreens(Panel canvas, Ref<MainMenuPanelSwitcher> switcher, Ref<Accounts> accounts,
                                     Ref<Camera> mainCamera);

} // namespace kestrava
