// Who is playing on this device and who the online opponent is, for one run of the game: resetWorld() forgets them.
#pragma once

#include "platform/core/event.h"
#include "player/account.h"
#include "player/equipment_map.h"

namespace kestrava {

struct PlayerData {
    // The name of the clan, or "Undefined".
    static std::string Clan();
    static void SaveArmyIndex(int newClanIndex) { ColorIndex = newClanIndex; }
    static void SaveArmy(const kestrava::Army& newArmy);
    static void AddNewCharacter(Character* newCharacter);
    // Makes the account and its tokens current. The avatar and the birth date stay as they are.
    static void SwitchAccount(std::shared_ptr<kestrava::Account> newAccount);
    // Leaves no current account, and none of its tokens.
    static void forgetAccount();
    // Writes the character's own progress into the current account's file, if there is a current account.
    static void saveProgressOf(const Character& character);

    static inline std::optional<kestrava::Army> Army;
    static inline int ColorIndex = -1; // a ClanName, or -1 for none
    static inline std::string PlayerName = "Noname";
    static inline std::string email;
    static inline int id = 0;
    static inline int avatarId = 0;
    static inline Date birth_date = zeroDate;
    static inline std::shared_ptr<kestrava::Account> Account;
    static inline std::vector<Character*> Characters;
    static inline Event<> CharacterAdded;
};

// It holds the last online opponent until the next one is set up.
struct EnemyData {
    static inline std::optional<kestrava::Army> Army;
    static inline std::optional<kestrava::EquipmentMap> EquipmentMap;
    static inline int ColorIndex = 0;
    static inline std::string PlayerName;
};

} // namespace kestrava
