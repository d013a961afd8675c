/*
 * Writes an account and its avatar to storage without running the game. The folder is opened
 * before anything is stored, and the settings are saved last.
 */
#include "driver/seeded_profile.h"

#include "platform/storage/data_folder.h"
#include "platform/storage/settings_store.h"
#include "player/accounts.h"
#include "player/character_catalogue.h"
#include "shell/start_up.h"

namespace kestrava {

void seedAccount(const std::string& dataFolder, Account account) {
    DataFolder::open(dataFolder);
    SettingsStore::setInt(FirstRunCleaner::markerKey, 1);

    // ColorIndex decides the clan: a Clan or a roster set by the caller is overwritten.
    const auto clan = static_cast<ClanName>(account.ColorIndex);
    account.Clan = memberName(clan);
    account.AvailableCharacters = CharacterCatalogue::shipped().startingRoster(clan);
    for (Character* character : account.AvailableCharacters) character->resetProgress();
    const auto first = account.AvailableCharacters.begin();
    // Takes the first Army::size characters, so the roster must hold at least that many.
    account.Army.emplace().SetupArmy({first, first + Army::size});

    Accounts::LocalSaveAccount(account);
    Accounts::saveAvatar(account);
    SettingsStore::save();
}

} // namespace kestrava
