// The ways into the sign-in pages and out of them.
#include "backend/authorization_system.h"

#include "backend/operations.h"
#include "backend/sign_in_pages.h"
#include "backend/token_manager.h"
#include "platform/core/frame.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"
#include "player/clan_chooser.h"
#include "player/player_data.h"

namespace kestrava {
namespace {

bool currentAccountIsLocal() {
    return PlayerData::Account && PlayerData::Account->Id == 0;
}

} // namespace

const bool AuthorizationSystem::forgotten = forgetAtReset([] { choseOffline = false; });

void AuthorizationSystem::resumeSession() {
    if (currentAccountIsLocal() || (PlayerData::Account && choseOffline)) return;
    if (TokenManager::RefreshToken().empty()) return StartAuthorization();
    run(refreshTokens([this] { OnAuthorizationSuccess(); }, [this] { StartAuthorization(); }));
}

void AuthorizationSystem::StartAuthorization() {
    ResetAllFields();
    showPages();
}

void AuthorizationSystem::BackToGameButtonClicked() {
    if (currentAccountIsLocal()) return closePages(); // it has no tokens to refresh
    run(refreshTokens([this] { closePages(); }, [this] { backToGameButton->setActive(false); }));
}

void AuthorizationSystem::OnAuthorizationSuccess() {
    run(SaveAccountDelay());
}

void AuthorizationSystem::ResetAllFields() {
    signInPage->Reset();
    signUpPage->Reset();
    emailVerifyPage->Reset();
}

void AuthorizationSystem::playOffline() {
    choseOffline = true;
    closePages();
    if (!PlayerData::Account) localAccountWanted.raise();
}

void AuthorizationSystem::cancelSetUp() {
    stopWaiting();
    showPages();
}

void AuthorizationSystem::showPages() {
    mainCanvas->setEnabled(false);
    authorizationCanvas->setEnabled(true);
    forms->setActive(true);
    signInPage->object().setActive(true);
    signUpPage->object().setActive(false);
    emailVerifyPage->object().setActive(false);
    clanChooser->object().setActive(false);

    const AccountPtr& current = PlayerData::Account;
    backToGameButton->setActive(!Accounts::AvailableAccounts().empty());
    menuButton->setActive(!current);
    offlineNote->text = current
                            ? "Carry on as " + current->PlayerName + ". Your army and its progress are on this device."
                            : "No sign-in needed. Your army and its progress stay on this device.";
}

void AuthorizationSystem::closePages() {
    stopWaiting();
    BasePageUI::GoHome();
    ResetAllFields();
    signInPage->explain(nullptr);
    forms->setActive(false);
    authorizationCanvas->setEnabled(false);
    mainCanvas->setEnabled(true);
}

void AuthorizationSystem::run(Routine routine) {
    underWay.stop();
    restorePlayer();
    Control::clearFocus();
    waitingNotice->setActive(true);
    underWay = startRoutine(std::move(routine));
}

void AuthorizationSystem::stopWaiting() {
    underWay.stop();
    waitingNotice->setActive(false);
    restorePlayer();
}

Routine AuthorizationSystem::refreshTokens(std::function<void()> onSuccess, std::function<void()> onFailure) {
    const Promise<TokenPair> refresh;
    std::make_shared<RefreshTokenOperation>()->Execute(refresh.resolver(), refresh.rejecter());
    co_await until([&] { return refresh.settled(); });
    signInPage->explain(refresh.failure());
    if (refresh.value()) co_return onSuccess();
    stopWaiting();
    onFailure();
}

} // namespace kestrava
