// Accounts: the device's local accounts, at most four. They are read once for a run of the game, when the main menu
// first starts. account_storage.cpp knows their keys and files.
#pragma once

#include "platform/core/event.h"
#include "player/account.h"

namespace kestrava {

class AccountSwitcher;

using AccountPtr = std::shared_ptr<Account>;

class Accounts : public Component {
public:
    using Account = kestrava::Account;

    static constexpr int MaxAccountCount = 4;

    static const std::vector<AccountPtr>& AvailableAccounts() { return _availableAccounts; }
    static int GetAccountCount() { return static_cast<int>(_availableAccounts.size()); }
    static AccountPtr GetAccount(int index) { return _availableAccounts.at(static_cast<std::size_t>(index)); }
    static void RemoveAccount(const AccountPtr& account) { std::erase(_availableAccounts, account); }

    // Gives the account the first free index and the chosen row of the switcher; the caller saves it and switches to
    // it. A fifth account is refused with the switcher's popup, and gives none.
    AccountPtr CreateAccount(Account account);
    // To the account chosen in the switcher; or to the one given, which is chosen there first.
    void SwitchAccount();
    void switchTo(const AccountPtr& account);
    // The current one. A signed-in account first gives up its clan on the server, which may take a moment.
    void DeleteAccount();
    static Routine DeleteClan(AccountPtr account);
    // Wipes the settings store and forgets every account.
    void RemoveAllData();

    static void LoadSavedAccountsValues();
    // Gives the account's characters, which all accounts share, this account's progress.
    static void LocalLoadCharacterProgress(const Account& account);

    // These three also write the progress that is in memory, so they are for the current account only. The first two
    // throw for an account without an army.
    static void LocalSaveAccount(const Account& account);
    static void SaveArmy(const Account& account);
    static void SaveAvailableCharacters(const Account& account);
    // These write keys alone, and suit any account.
    static void saveResults(const Account& account); // the statistics and the history
    static void saveTokens(const Account& account);
    static void saveAvatar(const Account& account); // and notes that one was chosen
    static bool hasChosenAvatar(const Account& account);

    static void RemoveArmyData(int accountIndex, bool accountDeleting);
    static void RemoveAvailableCharactersData(int accountIndex, bool accountDeleting);
    static void RemoveAccountData(int accountIndex);

    Ref<AccountSwitcher> accountSwitcher;
    std::vector<Character*> characters; // the catalogue
    Event<> switched;
    Ref<SceneObject> deletingNotice; // shown while the server is asked; may be unset

private:
    void onCreate() override;
    Routine deleteCurrent();
    void announceSwitch();

    static inline std::vector<AccountPtr> _availableAccounts;
    static const bool forgotten; // with the world, so that a later run reads its own data folder
};

} // namespace kestrava
