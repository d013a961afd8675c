// Steps through the main menu that many journeys share.
#pragma once

#include "driver/game.h"

namespace kestrava {

// On the account form. The birth date is day, month and year as their lists spell them.
void fillAccountForm(Game& game, const std::string& name,
                     const std::vector<std::string>& born = {"3", "March", "1990"});

// From the clan page to the main screen, as a new local account with that avatar.
void makeAccount(Game& game, const std::string& name, const std::string& clan = "Minamoto", int avatar = 0);

// From the first screen to the opening panel of the beach, as a new local player named Kenji, with no server.
void reachTheBeachAsANewPlayer(Game& game);

} // namespace kestrava
