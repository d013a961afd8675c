// One local account, as it is held in memory.
#pragma once

#include "player/army.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace kestrava {

struct PlayerStats {
    int totalGamesWon = 0;
    int totalGamesLost = 0;
    int totalGamesTie = 0;
    int totalChecks = 0;
    int totalFirstBlood = 0;
    int totalQueenKills = 0;
    int totalPawnKills = 0;
    int totalKills = 0;
    std::int64_t totalPlayTime = 0; // seconds
    std::int64_t longestBattle = 0; // seconds

    bool operator==(const PlayerStats&) const = default;
};

using Date = std::chrono::sys_days;
inline constexpr Date zeroDate{std::chrono::year{1} / 1 / 1};

struct Account {
    int AccountIndex = 0; // 0 to 3: the suffix of its keys, and part of its progress files' names
    std::optional<kestrava::Army> Army;
    int ColorIndex = 0;
    std::string PlayerName;
    std::string Email;
    std::string Clan;
    Date BirthDate = zeroDate;
    int Id = 0; // the user on the backend; 0 for an account that is only local
    kestrava::PlayerStats PlayerStats;
    std::vector<BattleResult> History; // oldest first
    int AvatarId = 0;
    std::string AccessToken;
    std::string RefreshToken;
    std::vector<Character*> AvailableCharacters; // the army's included; empty until the army editor first opens
};

} // namespace kestrava
