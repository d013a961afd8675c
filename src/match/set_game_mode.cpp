/*
 * Turns the chosen side into three dropdown selections and then raises the start button's click.
 * The first side comes from a stored setting and is set up on creation; afterwards chooseSide()
 * only marks a side, and applySide() repeats the set-up if the mode dropdown differs.
 */
#include "match/set_game_mode.h"

#include "match/board_creator.h"
#include "platform/core/scene_object.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/dropdown.h"
#include "player/player_data.h"

namespace kestrava {

bool SetGameMode::singlePlayer() {
    return SettingsStore::getInt("IsSinglePlayer") == 1;
}

void SetGameMode::onCreate() {
    chooseSide(singlePlayer() ? GameManager::whiteAgainstEngine : GameManager::onlineMatch);
    setUp();
}

void SetGameMode::chooseSide(GameManager::Choice choice) {
    chosen = choice;
    for (int index = 0; index < std::ssize(sideOutlines); ++index) sideOutlines[index]->setActive(index == choice);
}

void SetGameMode::applySide() {
    if (mode->selected() != chosen) setUp();
}

void SetGameMode::setUp() {
    const int rivalClan = static_cast<int>(PlayerData::ColorIndex == 0 ? ClanName::SATOSHI : ClanName::MINAMOTO);
    // Online both colours get the army team; against the engine the other side gets the rival
    // clan.
    const int opponent = chosen == GameManager::onlineMatch ? BoardCreator::armyTeam : rivalClan;
    const bool asBlack = chosen == GameManager::blackAgainstEngine;
    mode->select(chosen);
    color2->select(asBlack ? BoardCreator::armyTeam : opponent);
    color1->select(asBlack ? opponent : BoardCreator::armyTeam);
    // Raised last, so its listeners find all three choices in place.
    button->clicked.raise();
}

} // namespace kestrava
