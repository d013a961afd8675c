// Which accounts there are and which is current.
#include "player/accounts.h"

#include "backend/operations.h"
#include "backend/rest_client_wrapper.h"
#include "platform/core/frame.h"
#include "platform/core/scene_object.h"
#include "platform/storage/settings_store.h"
#include "player/account_switcher.h"
#include "player/player_data.h"
#include "shell/start_up.h"

#include <algorithm>

namespace kestrava {
namespace {

// The answer may come after the player has switched accounts or left the menu, so the spent token names its owner.
void keepRefreshedTokens(const RefreshTokenOperation::Refresh& refresh) {
    // An empty token would match every account whose own token is empty and hand them all the
    // fresh pair.
    if (refresh.spent.accessToken.empty()) return;
    for (const AccountPtr& account : Accounts::AvailableAccounts()) {
        if (account->AccessToken != refresh.spent.accessToken) continue;
        account->AccessToken = refresh.fresh.accessToken;
        account->RefreshToken = refresh.fresh.refreshToken;
        Accounts::saveTokens(*account);
    }
}

// The index names an account's stored keys, so no two may share one. Gaps are filled first: with
// 0, 1 and 3 taken, the result is 2.
int firstFreeIndex(const std::vector<AccountPtr>& accounts) {
    int index = 0;
    while (std::ranges::count(accounts, index, &Account::AccountIndex) > 0) ++index;
    return index;
}

} // namespace

const bool Accounts::forgotten = forgetAtReset([] { _availableAccounts.clear(); });

void Accounts::onCreate() {
    static bool listening = false;
    // The handler is a free function that outlives this component, so it is added once, however
    // often the component is created.
    if (!std::exchange(listening, true)) RefreshTokenOperation::refreshed().add(keepRefreshedTokens);

    PlayerData::Characters = characters;
    // Loading appends to a static list, so a second load into a filled list would double the
    // accounts.
    if (_availableAccounts.empty()) LoadSavedAccountsValues();
    if (!_availableAccounts.empty() && !PlayerData::Account) {
        PlayerData::SwitchAccount(_availableAccounts.front());
        LocalLoadCharacterProgress(*PlayerData::Account);
    }
    // This comes after the switch above because the switcher takes its current row from
    // PlayerData::Account.
    accountSwitcher->CreateAllButtons(_availableAccounts);
}

AccountPtr Accounts::CreateAccount(Account account) {
    if (accountSwitcher->refusesAnother()) return nullptr;
    account.AccountIndex = firstFreeIndex(_availableAccounts);
    AccountPtr created = _availableAccounts.emplace_back(std::make_shared<Account>(std::move(account)));
    accountSwitcher->AddAccount(created);
    return created;
}

void Accounts::SwitchAccount() {
    if (accountSwitcher->SwitchAccount()) announceSwitch();
}

void Accounts::switchTo(const AccountPtr& account) {
    accountSwitcher->choose(account);
    SwitchAccount();
}

void Accounts::announceSwitch() {
    // Characters are shared by all accounts, so the new account's progress must be in them before
    // listeners of switched look.
    LocalLoadCharacterProgress(*PlayerData::Account);
    switched.raise();
}

void Accounts::DeleteAccount() {
    if (accountSwitcher->GetCurAccount()) startRoutine(deleteCurrent());
}

Routine Accounts::deleteCurrent() {
    const AccountPtr account = accountSwitcher->GetCurAccount();
    setActive(deletingNotice, true);
    co_await DeleteClan(account);
    setActive(deletingNotice, false);
    RemoveAccountData(account->AccountIndex);
    accountSwitcher->DeleteAccount();
    // Deleting the last account leaves none to load progress for or to announce.
    if (PlayerData::Account) announceSwitch();
}

// The account is taken by value, so the coroutine's own pointer keeps it alive across the waits.
// An Id of 0 or a lack of configuration skips the server, and a failed request merely ends the
// routine, so local deletion goes ahead.
Routine Accounts::DeleteClan(AccountPtr account) {
    const ApiConfig* config = ApiContext::Config();
    if (account->Id == 0 || !config) co_return;

    const auto reading = RestClientWrapper::AuthorizedGet<GetClanIdResponse>(config->clanRecordUrl(account->Id));
    co_await until([&] { return reading.settled(); });
    if (!reading.value() || !*reading.value()) co_return;

    // The record just read is sent back with only its clan changed, so its other fields keep the
    // server's values.
    GetClanIdResponse record = **reading.value();
    record.clan = "-1";
    const auto writing = RestClientWrapper::AuthorizedPut<GetClanIdResponse>(config->ClanIdUrl(), record);
    co_await until([&] { return writing.settled(); });
}

void Accounts::RemoveAllData() {
    // A progress file left behind would pass to the next account with the same index.
    for (const AccountPtr& account : std::exchange(_availableAccounts, {})) RemoveAccountData(account->AccountIndex);
    accountSwitcher->forgetAll();
    // The wipe comes last: RemoveAccountData finds the progress files through character indexes
    // held in the settings store.
    FirstRunCleaner::wipe();
}

} // namespace kestrava
