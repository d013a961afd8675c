/*
 * Keeps the static state of the local player in step with the current account. Switching copies
 * the account's fields into PlayerData and hands its tokens to the TokenManager; later changes to
 * the army or the characters are written back to the account when there is one. Without an account
 * the same calls still work on the static state.
 */
#include "player/player_data.h"

#include "backend/token_manager.h"
#include "platform/core/frame.h"
#include "player/character.h"

namespace kestrava {
namespace {

// The initialiser registers the reset during static initialisation. A static field added to
// PlayerData or EnemyData needs a line here, or its value survives into the next run.
const bool forgotten = forgetAtReset([] {
    PlayerData::Army.reset();
    PlayerData::ColorIndex = -1;
    PlayerData::PlayerName = "Noname";
    PlayerData::email.clear();
    PlayerData::id = 0;
    PlayerData::avatarId = 0;
    PlayerData::birth_date = zeroDate;
    PlayerData::Account = nullptr;
    PlayerData::Characters.clear();
    PlayerData::CharacterAdded.clear();
    EnemyData::Army.reset();
    EnemyData::EquipmentMap.reset();
    EnemyData::ColorIndex = 0;
    EnemyData::PlayerName.clear();
});

} // namespace

std::string PlayerData::Clan() {
    return ColorIndex >= 0 && ColorIndex < clanCount ? memberName(static_cast<ClanName>(ColorIndex)) : "Undefined";
}

void PlayerData::SaveArmy(const kestrava::Army& newArmy) {
    Army = newArmy;
    // The account keeps its own copy, from which SwitchAccount() restores the army.
    if (Account) Account->Army = newArmy;
}

void PlayerData::AddNewCharacter(Character* newCharacter) {
    if (Account) Account->AvailableCharacters.push_back(newCharacter);
    CharacterAdded.raise();
}

void PlayerData::SwitchAccount(std::shared_ptr<kestrava::Account> newAccount) {
    // The account must not be null: the lines below read through it. They use the member because
    // the parameter is empty after the move.
    Account = std::move(newAccount);
    PlayerName = Account->PlayerName;
    email = Account->Email;
    Army = Account->Army;
    ColorIndex = Account->ColorIndex;
    id = Account->Id;
    TokenManager::store(Account->AccessToken, Account->RefreshToken);
}

void PlayerData::forgetAccount() {
    Account = nullptr;
    Army.reset();
    ColorIndex = -1;
    id = 0;
    TokenManager::store({}, {});
}

void PlayerData::saveProgressOf(const Character& character) {
    if (Account) character.saveProgress(Account->AccountIndex);
}

} // namespace kestrava
