/*
 * Plays the opening menus by tapping and filling in what is named on them. The longer journeys are
 * built from the shorter, and a step needs the page that the one before it opened, so their order
 * is fixed.
 */
#include "driver/menu.h"

#include "shell/scene_changer.h"

namespace kestrava {

void fillAccountForm(Game& game, const std::string& name, const std::vector<std::string>& born) {
    game.fill("Name", name);
    game.fill("E-mail", "someone@example.com");
    // The index moves on with the lists, so `born` needs three entries; at() throws when one is
    // missing.
    for (std::size_t part = 0; const std::string list : {"Day of birth", "Month of birth", "Year of birth"}) {
        game.tap(list);
        game.tap("Option list/" + born.at(part++));
    }
}

void makeAccount(Game& game, const std::string& name, const std::string& clan, int avatar) {
    game.tap(clan);
    game.tap("Join this clan");
    fillAccountForm(game, name);
    game.tap("Create account");
    game.waitFor("Choose your face");
    game.wait(0.1f);
    // Target numbers count from 1, so avatar 0 is "Avatar choice#1".
    game.tap("Avatar choice#" + std::to_string(avatar + 1));
    game.tap("Continue");
}

void reachTheBeachAsANewPlayer(Game& game) {
    game.tap("Play offline");
    makeAccount(game, "Kenji");
    game.tap("Battle");
    game.tap("Beach");
    game.tap("To battle");
    game.waitUntil([] { return SceneChanger::Instance->currentScene() == SceneName::GameBeach; });
}

} // namespace kestrava
