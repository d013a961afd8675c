// The texts under which an account's date, statistics and history are stored. One that cannot be read gives the zero
// date, fresh statistics or an empty history.
#pragma once

#include "player/account.h"

namespace kestrava {

// Ticks of 100 ns since 0001-01-01.
std::string writeDate(Date date);
Date readDate(std::string_view text);

std::string writeStats(const PlayerStats& stats);
PlayerStats readStats(std::string_view text);

std::string writeHistory(const std::vector<BattleResult>& history);
std::vector<BattleResult> readHistory(std::string_view text);

} // namespace kestrava
