// Puts a ready-made account into a data folder, so that a test can start at the main menu of a player who has one.
#pragma once

#include "player/account.h"

namespace kestrava {

// Call it before the game starts. The account gets its clan's starting roster and first army, and has an avatar.
void seedAccount(const std::string& dataFolder, Account account = {.PlayerName = "Kenji"});

} // namespace kestrava
