// An account in the settings store: keys that end in its index, and one progress file for each of its characters.
#include "backend/token_manager.h"
#include "platform/core/log.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/settings_store.h"
#include "player/account_values.h"
#include "player/accounts.h"
#include "player/character.h"
#include "player/character_catalogue.h"

#include <fmt/format.h>

#include <algorithm>

namespace kestrava {
namespace {

using namespace SettingsStore;

std::string keyOf(const char* name, int accountIndex) {
    return name + std::to_string(accountIndex);
}

// Characters stored by their indexes, one key for each place.
struct CharacterKeys {
    const char* prefix;
    int places;

    std::string key(int accountIndex, int place) const {
        return fmt::format("{}{}Index{}", prefix, accountIndex, place);
    }

    std::vector<Character*> read(int accountIndex) const {
        std::vector<int> indexes;
        for (int place = 0; place < places && has(key(accountIndex, place)); ++place) {
            indexes.push_back(getInt(key(accountIndex, place)));
        }
        return Character::GetCharactersByIndexes(indexes);
    }

    // The progress files of `savedElsewhere` are left to the caller, which writes them at once anyway.
    void write(int accountIndex, const std::vector<Character*>& characters,
               const std::vector<Character*>& savedElsewhere = {}) const {
        for (int place = 0; const Character* character : characters) {
            setInt(key(accountIndex, place++), character->index);
            if (std::ranges::count(savedElsewhere, character) == 0) character->saveProgress(accountIndex);
        }
    }

    void erase(int accountIndex, bool withProgress) const {
        for (int place = 0; place < places; ++place) {
            const std::string name = key(accountIndex, place);
            if (!has(name)) continue;
            if (withProgress) {
                CharacterProgress::removeCharacterProgress(CharacterProgress::fileNameFor(accountIndex, getInt(name)));
            }
            SettingsStore::remove(name);
        }
    }
};

constexpr CharacterKeys armyKeys{"ArmyCharacter", Army::size};
constexpr CharacterKeys ownedKeys{"AvailableCharacter", 32};

// The stored army place by place: none where the key is missing, holds no whole number, names no character of the
// catalogue, or names one of another role or already standing in an earlier place.
std::vector<Character*> readArmyPlaces(int accountIndex) {
    std::vector<Character*> places;
    for (int place = 0; place < Army::size; ++place) {
        const std::string key = armyKeys.key(accountIndex, place);
        Character* character = has(key) ? CharacterCatalogue::shipped().find(getInt(key, -1)) : nullptr;
        const bool fits =
            character && character->characterRole == Army::roleAt(place) && std::ranges::count(places, character) == 0;
        places.push_back(fits ? character : nullptr);
    }
    return places;
}

// Fills each empty place with the first character of its role that the account owns and no other place holds. The
// clan's starting roster counts as owned, as every account of the clan begins with it: an account that has lost its
// list of owned characters gets that roster, as the army editor would give it, and whatever else the army takes from
// it is owned once more. False, with the account untouched, when some role runs short.
bool repairArmy(Account& account, std::vector<Character*>& places) {
    const std::vector<Character*> firsts =
        CharacterCatalogue::shipped().startingRoster(static_cast<ClanName>(account.ColorIndex));
    std::vector<Character*> candidates = account.AvailableCharacters;
    candidates.insert(candidates.end(), firsts.begin(), firsts.end());
    std::vector<Character*> repaired = places;
    for (int place = 0; place < Army::size; ++place) {
        Character*& member = repaired[static_cast<std::size_t>(place)];
        if (member) continue;
        const auto free = std::ranges::find_if(candidates, [&](const Character* character) {
            return character->characterRole == Army::roleAt(place) && std::ranges::count(repaired, character) == 0;
        });
        if (free == candidates.end()) {
            Log::debug("The army of account {} cannot be repaired: no {} is free for place {}", account.AccountIndex,
                       memberName(Army::roleAt(place)), place);
            return false;
        }
        member = *free;
        Log::debug("The army of account {} could not be read at place {}: {} stands there now", account.AccountIndex,
                   place, member->index);
    }
    if (account.AvailableCharacters.empty()) account.AvailableCharacters = firsts;
    for (Character* member : repaired) {
        if (std::ranges::count(account.AvailableCharacters, member) == 0) account.AvailableCharacters.push_back(member);
    }
    places = std::move(repaired);
    return true;
}

std::string readToken(const std::string& key) {
    std::string stored = getString(key);
    if (stored.empty()) return stored;
    try {
        return TokenManager::Decrypt(stored);
    } catch (const Crypto::Error&) {
        return stored;
    }
}

Account readAccount(int slot) {
    const auto key = [slot](const char* name) { return keyOf(name, slot); };
    // The slot is the index: to trust a damaged "AccountIndex" would be to save over another account.
    Account account{.AccountIndex = slot,
                    .ColorIndex = getInt(key("ColorIndex")),
                    .PlayerName = getString(key("PlayerName")),
                    .Email = getString(key("Email")),
                    .Clan = getString(key("Clan")),
                    .BirthDate = readDate(getString(key("Date"))),
                    .Id = getInt(key("Id")),
                    .PlayerStats = readStats(getString(key("PlayerStats"))),
                    .History = readHistory(getString(key("History"))),
                    .AvatarId = getInt(key("AvatarId")),
                    .AccessToken = readToken(key("AccessToken")),
                    .RefreshToken = readToken(key("RefreshToken")),
                    .AvailableCharacters = ownedKeys.read(slot)};
    if (account.ColorIndex < 0 || account.ColorIndex >= clanCount) account.ColorIndex = 0;
    // A battle needs a whole army: one that cannot be read whole is repaired, when the account's characters allow.
    if (std::vector<Character*> army = readArmyPlaces(slot);
        std::ranges::count(army, nullptr) == 0 || repairArmy(account, army)) {
        account.Army.emplace().SetupArmy(std::move(army));
    }
    return account;
}

} // namespace

void Accounts::LoadSavedAccountsValues() {
    for (int slot = 0; slot < MaxAccountCount; ++slot) {
        if (has(keyOf("PlayerName", slot))) _availableAccounts.push_back(std::make_shared<Account>(readAccount(slot)));
    }
}

void Accounts::LocalLoadCharacterProgress(const Account& account) {
    // Also without an army: else the next save would write another account's progress into this one's files.
    std::vector<Character*> characters = account.AvailableCharacters;
    if (account.Army) {
        for (Character* member : account.Army->GetCharacters()) {
            if (std::ranges::count(characters, member) == 0) characters.push_back(member);
        }
    }
    for (Character* character : characters) character->loadProgress(account.AccountIndex);
}

void Accounts::LocalSaveAccount(const Account& account) {
    const auto key = [&](const char* name) { return keyOf(name, account.AccountIndex); };
    setString(key("PlayerName"), account.PlayerName);
    setString(key("Email"), account.Email);
    setString(key("Clan"), account.Clan);
    setInt(key("AccountIndex"), account.AccountIndex);
    setInt(key("ColorIndex"), account.ColorIndex);
    setString(key("Date"), writeDate(account.BirthDate));
    setInt(key("Id"), account.Id);
    saveResults(account);
    setInt(key("AvatarId"), account.AvatarId);
    saveTokens(account);
    SaveArmy(account);
}

// The army's characters are nearly always owned ones too, whose files SaveAvailableCharacters writes: once is enough.
void Accounts::SaveArmy(const Account& account) {
    armyKeys.write(account.AccountIndex, account.Army.value().GetCharacters(), account.AvailableCharacters);
    SaveAvailableCharacters(account);
}

void Accounts::SaveAvailableCharacters(const Account& account) {
    ownedKeys.write(account.AccountIndex, account.AvailableCharacters);
}

void Accounts::saveResults(const Account& account) {
    setString(keyOf("PlayerStats", account.AccountIndex), writeStats(account.PlayerStats));
    setString(keyOf("History", account.AccountIndex), writeHistory(account.History));
}

void Accounts::saveTokens(const Account& account) {
    setString(keyOf("AccessToken", account.AccountIndex), TokenManager::Encrypt(account.AccessToken));
    setString(keyOf("RefreshToken", account.AccountIndex), TokenManager::Encrypt(account.RefreshToken));
}

void Accounts::saveAvatar(const Account& account) {
    setInt(keyOf("AvatarAssembled", account.AccountIndex), 1);
    setInt(keyOf("AvatarId", account.AccountIndex), account.AvatarId);
}

bool Accounts::hasChosenAvatar(const Account& account) {
    return getInt(keyOf("AvatarAssembled", account.AccountIndex)) == 1;
}

void Accounts::RemoveArmyData(int accountIndex, bool accountDeleting) {
    armyKeys.erase(accountIndex, accountDeleting);
}

void Accounts::RemoveAvailableCharactersData(int accountIndex, bool accountDeleting) {
    ownedKeys.erase(accountIndex, accountDeleting);
}

void Accounts::RemoveAccountData(int accountIndex) {
    if (!has(keyOf("PlayerName", accountIndex))) return;
    for (const char* name : {"PlayerName", "Email", "Clan", "Date", "ColorIndex", "Id", "PlayerStats", "History",
                             "AvatarId", "AccessToken", "RefreshToken", "AccountIndex", "AvatarAssembled"}) {
        SettingsStore::remove(keyOf(name, accountIndex));
    }
    RemoveArmyData(accountIndex, true);
    RemoveAvailableCharactersData(accountIndex, true);
}

} // namespace kestrava
