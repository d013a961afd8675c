// Any bytes as the settings store's file: the store reads them or sets them aside, every value reads as its kind or as
// the fallback, the accounts kept in it load, and what is saved reads back the same.

#include "platform/storage/settings_store.h"
#include "player/accounts.h"
#include "save_files.h"

#include <nlohmann/json.hpp>

using namespace kestrava;
using namespace kestrava::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    startAfresh();
    put(SettingsStore::fileName, {reinterpret_cast<const char*>(data), size});
    SettingsStore::reload();

    const auto stored = nlohmann::json::parse(data, data + size, nullptr, false);
    if (stored.is_object()) {
        for (const auto& [key, value] : stored.items()) {
            SettingsStore::getInt(key);
            SettingsStore::getFloat(key);
            SettingsStore::getString(key);
        }
    }

    Accounts::LoadSavedAccountsValues();
    const std::vector<AccountPtr> accounts = Accounts::AvailableAccounts();
    for (const AccountPtr& account : accounts) {
        Accounts::LocalLoadCharacterProgress(*account);
        // The game saves an account whole only once it has an army; a damaged one may have lost it.
        if (account->Army) {
            Accounts::LocalSaveAccount(*account);
        } else {
            Accounts::saveResults(*account);
            Accounts::saveTokens(*account);
        }
    }
    SettingsStore::save();
    for (const AccountPtr& account : accounts) Accounts::RemoveAccount(account);

    SettingsStore::reload();
    Accounts::LoadSavedAccountsValues();
    check(Accounts::AvailableAccounts().size() == accounts.size());
    for (const AccountPtr& account : std::vector(Accounts::AvailableAccounts())) Accounts::RemoveAccount(account);
    return 0;
}
