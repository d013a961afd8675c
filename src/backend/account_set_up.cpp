// After a sign-in: read the account, settle its clan, and make it this device's current account.
#include "backend/authorization_system.h"
#include "backend/error_controller_ui.h"
#include "backend/operations.h"
#include "backend/sign_in_pages.h"
#include "backend/token_manager.h"
#include "platform/ui/canvas.h"
#include "player/account_creator.h"
#include "player/account_switcher.h"
#include "player/avatar_list_generator.h"
#include "player/clan_chooser.h"
#include "player/player_data.h"

#include <algorithm>

namespace kestrava {
namespace {

// Equals the -1 that clanIndex() returns for a clan it cannot use, so that settleClan can compare
// the two; the values must stay the same.
constexpr int noClan = -1;

// Null means that this device does not hold the user yet, which is how SaveAccountDelay tells a
// new account from a returning one.
AccountPtr accountOfUser(int id) {
    const auto& all = Accounts::AvailableAccounts();
    const auto found = std::ranges::find(all, id, &Account::Id);
    return found != all.end() ? *found : nullptr;
}

// Should this fail, the clan still holds on this device, and the next sign-in asks again.
Promise<std::optional<GetClanIdResponse>> storeClan(std::optional<GetClanIdResponse> record, int userId, int clan) {
    const std::string url = ApiContext::required().ClanIdUrl();
    // Without a record on the server a new one is posted. Otherwise the record just read is put
    // back whole with only its clan changed, so its id and user id return as they came.
    if (!record) return RestClientWrapper::AuthorizedPost<GetClanIdResponse>(url, PostClanIdRequest(userId, clan));
    record->clan = std::to_string(clan);
    return RestClientWrapper::AuthorizedPut<GetClanIdResponse>(url, *record);
}

// The server's own words when it gave any, else what kept its answer away. A refresh that failed on the way has shown
// the same words already.
void reportUnreadableAccount(const Failure& failure) {
    // An unanswered request has no envelope in its body, and messagesOf would reduce it to the
    // fallback text; its own message tells the player more.
    const HttpError* error = unanswered(failure);
    const std::vector<std::string> texts = error ? std::vector<std::string>{error->what()} : messagesOf(failure);
    for (const std::string& text : texts) {
        if (!ErrorControllerUI::Instance() || !ErrorControllerUI::Instance()->holds(text))
            showToast(text, ErrorColor::Red);
    }
}

} // namespace

Routine AuthorizationSystem::SaveAccountDelay() {
    // Taken before anything is overwritten. Both early exits below leave it filled, so
    // restorePlayer can still bring the former player back.
    playerBefore = {PlayerData::PlayerName, PlayerData::email, PlayerData::id, PlayerData::ColorIndex};

    const Promise<AccountInfoResponse> accountInfo;
    const auto reading = std::make_shared<GetAccountInfoOperation>();
    // Taken before Execute, which hands the ticket to its callbacks. It lives in this routine's
    // frame: when the frame is destroyed, a late answer finds the ticket expired and is dropped.
    const Ticket ticket = reading->takeTicket();
    reading->Execute(accountInfo.resolver(), accountInfo.rejecter());
    co_await until([&] { return accountInfo.settled(); });
    if (accountInfo.failure()) {
        reportUnreadableAccount(accountInfo.failure());
        co_return cancelSetUp();
    }

    const AccountPtr existing = accountOfUser(PlayerData::id);
    // Only a user new to this device can be refused. The check stands before settleClan, so that
    // nobody chooses a clan for an account that is then turned away.
    if (!existing && accountSwitcher->refusesAnother()) co_return cancelSetUp();
    co_await settleClan();

    // From here on there is no way back: with the snapshot gone, restorePlayer does nothing and
    // cannot put the former identity over the new one.
    playerBefore.reset();
    if (existing)
        returnTo(existing);
    else
        co_await accounts->startRoutine(createAccount()); // not part of this routine, so never stopped half done
    enterGame();
}

Routine AuthorizationSystem::settleClan() {
    const auto reading =
        RestClientWrapper::AuthorizedGet<GetClanIdResponse>(ApiContext::required().clanRecordUrl(PlayerData::id));
    co_await until([&] { return reading.settled(); });
    // A failed request and an answer without a record look alike from here: both lead to asking
    // the player and then to a post.
    const std::optional<GetClanIdResponse> record = reading.value() ? *reading.value() : std::nullopt;
    PlayerData::ColorIndex = record ? record->clanIndex() : noClan;
    // A usable clan on the server wins. A record with clan "5" gives -1 instead, so the player is
    // asked, and a choice of 2 is put back as "2".
    if (PlayerData::ColorIndex != noClan) co_return;

    co_await askForClan();
    const auto writing = storeClan(record, PlayerData::id, PlayerData::ColorIndex);
    // Success and failure both count as settled, so a failed write does not keep the player out.
    co_await until([&] { return writing.settled(); });
}

Routine AuthorizationSystem::askForClan() {
    showPages();
    forms->setActive(false);
    waitingNotice->setActive(false);
    clanChooser->object().setActive(true);
    // Looks at the chooser's flag until a choice is made; there is no time limit here.
    co_await until([this] { return clanChooser->ClanChosen; });
    PlayerData::ColorIndex = clanChooser->ChosenClanIndex();
    clanChooser->Reset();
    clanChooser->object().setActive(false);
    // The forms stay hidden, since storing the clan and setting up the account are still to come.
    waitingNotice->setActive(true);
}

// Needs the clan settled first. This is no coroutine itself: the account is made as soon as it is
// called, and only the set-up that follows is the returned routine.
Routine AuthorizationSystem::createAccount() {
    const AccountPtr account = accounts->CreateAccount({.ColorIndex = PlayerData::ColorIndex,
                                                        .PlayerName = PlayerData::PlayerName,
                                                        .Email = PlayerData::email,
                                                        .Clan = PlayerData::Clan(),
                                                        .BirthDate = PlayerData::birth_date,
                                                        .Id = PlayerData::id,
                                                        .AvatarId = PlayerData::avatarId,
                                                        .AccessToken = TokenManager::AccessToken(),
                                                        .RefreshToken = TokenManager::RefreshToken()});
    return setUpNewAccount(account, accounts, armyController);
}

// Only the tokens are saved: the progress in memory is still that of the account that was current.
void AuthorizationSystem::returnTo(const AccountPtr& account) {
    // This sign-in's tokens replace the account's older ones before saving, as saveTokens is given
    // only the account.
    account->AccessToken = TokenManager::AccessToken();
    account->RefreshToken = TokenManager::RefreshToken();
    Accounts::saveTokens(*account);
    accounts->switchTo(account);
}

void AuthorizationSystem::enterGame() {
    choseOffline = false;
    closePages();
    // Needs a current account, so it runs after the switch or the creation. An account with an
    // avatar needs no further page.
    if (Accounts::hasChosenAvatar(*PlayerData::Account)) return;
    accountSwitcher->OpenAccountScreen();
    profilePage->setActive(false);
    avatarPage->object().setActive(true);
}

void AuthorizationSystem::restorePlayer() {
    // Emptying the snapshot as it is read makes a second call harmless.
    const std::optional<Identity> before = std::exchange(playerBefore, std::nullopt);
    if (!before) return;
    PlayerData::PlayerName = before->name;
    PlayerData::email = before->email;
    PlayerData::id = before->id;
    PlayerData::ColorIndex = before->colorIndex;
    // The tokens are not in the snapshot but come from the account that is still current; without
    // one, the stored tokens are left alone.
    if (const AccountPtr& current = PlayerData::Account)
        TokenManager::store(current->AccessToken, current->RefreshToken);
}

} // namespace kestrava
