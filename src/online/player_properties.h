// What the two players of a room learn of each other, and what a room shows in the lobby.
#pragma once

#include "player/army.h"
#include "player/character_progress.h"
#include "player/equipment_map.h"
#include "wire/value.h"

namespace kestrava {

namespace PropertyKey {
inline constexpr const char* ENVIRONMENT = "C0"; // of a room
inline constexpr const char* COLOR_ARMY = "C1";  // of a room and of a player
inline constexpr const char* CharactersIDs = "C2";
inline constexpr const char* CharactersXPs = "C3";
inline constexpr const char* PlayerName = "C4";
inline constexpr const char* EquipmentMap = "C5";
inline constexpr const char* GameMode = "C6"; // of a room and of a player
inline constexpr const char* Avatar = "C7";
} // namespace PropertyKey

// Lets a CharacterProgress travel. Needed before properties are written or read.
void registerProgressType();

// The current player's, for a match under that clock mode.
wire::Properties ownPlayerProperties(int gameMode);

// The other player. Whatever they sent, it is fit to play against: a sound default stands in for anything that is
// missing, of the wrong type or absurd.
struct Opponent {
    static Opponent read(const wire::Properties& properties);

    // Fills EnemyData, and the opponent's progress of the army's characters.
    void takeTheField() const;

    int colorIndex = 0;                      // never the local player's clan
    Army army;                               // of that clan, so it shares no character with the local player's
    std::vector<CharacterProgress> progress; // one for each place of the army
    std::string name;
    std::optional<EquipmentMap> equipment; // without it, the figures carry their default weapons
    int avatarId = 0;
};

} // namespace kestrava
