/*
 * Keeps the rows of accounts and two separate choices among them: a tap moves _curAccount, while a
 * switch, an addition or a deletion moves _lastAccount. A tap runs choose, which moves the
 * highlight and shows the switch button if the two differ. SwitchAccount then makes the chosen
 * account current, hands it to PlayerData and raises accountSwitched. Rows are matched to accounts
 * by pointer, so the store and the rows must share the same objects.
 */
#include "player/account_switcher.h"

#include "backend/authorization_system.h"
#include "platform/core/frame.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/avatar_display.h"
#include "player/player_data.h"
#include "shell/main_menu_panel_switcher.h"

#include <algorithm>

namespace kestrava {

const bool AccountSwitcher::forgotten = forgetAtReset([] { _lastAccount = nullptr; });

void AccountButton::SetAccountButton(AccountPtr shown) {
    shownAccount = std::move(shown);
    nameText->text = shownAccount->PlayerName;
    hash->text = "#" + std::to_string(shownAccount->AccountIndex);
    icon->LoadAndSetAvatar(shownAccount->AvatarId);
}

void AccountButton::SelectCurrent() {
    background->color.a = 1;
}

void AccountButton::UnselectPrevious() {
    background->color.a = 1.f / 255;
}

// A row enabled again rereads its account, so a name or avatar changed meanwhile shows; one not
// yet given an account stays as it is.
void AccountButton::onEnable() {
    if (shownAccount) SetAccountButton(shownAccount);
}

void AccountSwitcher::CreateAllButtons(const std::vector<AccountPtr>& accounts) {
    for (const AccountPtr& account : accounts) CreateAccountButton(account);
    if (accounts.empty()) return;
    // The rows exist by now, as choose needs one to highlight. PlayerData's account stays current
    // if it has a row; otherwise the first of the list does.
    _lastAccount = rowOf(PlayerData::Account) ? PlayerData::Account : accounts.front();
    choose(_lastAccount);
}

Ref<AccountButton> AccountSwitcher::CreateAccountButton(const AccountPtr& account) {
    const Ref<AccountButton> row = _accountButtons.emplace_back(copyOf(accountButtonTemplate, buttonHolder));
    row->object().setSiblingIndex(1); // the newest comes first, under the heading
    row->SetAccountButton(account);
    row->UnselectPrevious();
    row->GetButton()->clicked.add(this, [this, account] { choose(account); });
    return row;
}

// The account becomes current here before PlayerData hears of it, so the caller still has to
// switch. Setting _lastAccount first makes choose hide the switch button.
void AccountSwitcher::AddAccount(const AccountPtr& account) {
    CreateAccountButton(account);
    _lastAccount = account;
    choose(account);
}

Ref<AccountButton> AccountSwitcher::rowOf(const AccountPtr& account) const {
    const auto row = std::ranges::find_if(_accountButtons, [&](auto button) { return button->account() == account; });
    return row != _accountButtons.end() ? *row : nullptr;
}

// The account must have a row, since the result of rowOf is used unchecked. Dimming comes before
// lighting, so choosing the same row twice leaves it lit.
void AccountSwitcher::choose(const AccountPtr& account) {
    if (_lastAccountButton) _lastAccountButton->UnselectPrevious();
    _lastAccountButton = rowOf(account);
    _lastAccountButton->SelectCurrent();
    _curAccount = account;
    switchButtonImage->setEnabled(_curAccount != _lastAccount);
}

void AccountSwitcher::chooseCurrent() {
    if (rowOf(_lastAccount)) choose(_lastAccount);
}

AccountPtr AccountSwitcher::SwitchAccount() {
    if (!_curAccount) return nullptr;
    _lastAccount = _curAccount;
    switchButtonImage->setEnabled(false);
    SetupCurAccountInfo(*_curAccount);
    accountSwitchingPopup->setActive(false);
    PlayerData::SwitchAccount(_curAccount);
    accountSwitched.raise(_curAccount);
    return _curAccount;
}

// Removes the current account, which need not be the highlighted one. With rows created as A, B, C
// and B current, B goes and A is chosen and switched to.
void AccountSwitcher::DeleteAccount() {
    const Ref<AccountButton> row = rowOf(_lastAccount);
    std::erase(_accountButtons, row);
    row->object().destroyNow();
    Accounts::RemoveAccount(std::exchange(_lastAccount, nullptr));
    if (_accountButtons.empty()) {
        forgetAll();
        startAuthorization();
    } else {
        choose(_accountButtons.front()->account());
        SwitchAccount();
    }
}

void AccountSwitcher::forgetAll() {
    for (const Ref<AccountButton>& row : std::exchange(_accountButtons, {})) row->object().destroyNow();
    _lastAccount = _curAccount = nullptr;
    accountSwitchingPopup->setActive(false);
    PlayerData::forgetAccount();
    lastAccountGone.raise();
}

bool AccountSwitcher::refusesAnother() {
    const bool full = Accounts::GetAccountCount() >= Accounts::MaxAccountCount;
    if (full) youHaveTooMuchAccountPopup->setActive(true);
    return full;
}

void AccountSwitcher::OpenAccountCreationPanel() {
    if (refusesAnother()) return;
    accountSwitchingPopup->setActive(false);
    startAuthorization();
}

void AccountSwitcher::OpenAccountScreen() {
    // With no current account there is nothing to show, so the player is sent to authorization
    // instead.
    if (!_lastAccount) return startAuthorization();
    mainMenuPanelSwitcher->OpenPanel(accountPanel);
    SetupCurAccountInfo(*_lastAccount);
}

void AccountSwitcher::SetupCurAccountInfo(const Account& account) {
    accountName->text = account.PlayerName;
    clanName->text = account.Clan + " CLAN";
}

void AccountSwitcher::startAuthorization() {
    if (authorizationSystem) authorizationSystem->StartAuthorization();
}

} // namespace kestrava
