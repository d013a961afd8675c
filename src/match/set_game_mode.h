// SetGameMode: presets the choices of a battle scene as it opens, and presses the start button. It must be created
// after everything that the set-up touches. Offline, the player may pick another side before the battle begins.
#pragma once

#include "match/game_manager.h"

namespace kestrava {

class Button;

class SetGameMode : public Component {
public:
    // Whether the main menu asked for a match on this device.
    static bool singlePlayer();

    void chooseSide(GameManager::Choice choice);
    // Sets the match up again if another side has been chosen. Not before, or the engine would open at once.
    void applySide();

    Ref<Dropdown> mode;
    Ref<Dropdown> color1;
    Ref<Dropdown> color2;
    Ref<Button> button;
    std::vector<Ref<SceneObject>> sideOutlines; // by choice

private:
    void onCreate() override;
    void setUp();

    GameManager::Choice chosen = GameManager::whiteAgainstEngine;
};

} // namespace kestrava
