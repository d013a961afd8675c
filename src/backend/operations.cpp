#include "backend/operations.h"

#include "backend/token_manager.h"
#include "platform/core/frame.h"
#include "platform/core/lasting.h"
#include "platform/storage/settings_store.h"
#include "player/player_data.h"

namespace kestrava {
namespace {

struct Refreshes {
    Refreshes() {
        frameStage(FrameStage::Reset).add([this] {
            underWay.clear();
            latest.reset();
        });
    }

    // By the refresh token being spent.
    std::map<std::string, Promise<TokenPair>> underWay;
    std::optional<RefreshTokenOperation::Refresh> latest;
    Event<const RefreshTokenOperation::Refresh&> refreshed;
};

TokenPair storedPair() {
    return {TokenManager::AccessToken(), TokenManager::RefreshToken()};
}

void requireTokens(const TokenPair& pair) {
    if (!TokenManager::isToken(pair.accessToken) || !TokenManager::isToken(pair.refreshToken))
        throw std::runtime_error(senselessAnswer);
}

} // namespace

void SignInOperation::OnSuccess(const SignInResponse& result) {
    requireTokens(result);
    TokenManager::store(result.accessToken, result.refreshToken);
}

RefreshTokenOperation::RefreshTokenOperation() : PostApiOperation(storedPair()) {}

void RefreshTokenOperation::Execute(SuccessHandler onSuccess, FailureHandler onError) {
    auto& underWay = lasting<Refreshes>().underWay;
    std::erase_if(underWay, [](const auto& entry) { return entry.second.settled(); });
    const auto [entry, isFirst] = underWay.try_emplace(RequestData().refreshToken);
    const Promise<TokenPair> outcome = entry->second;
    outcome.then(std::move(onSuccess), std::move(onError));
    if (isFirst) PostApiOperation::Execute(outcome.resolver(), outcome.rejecter());
}

void RefreshTokenOperation::OnSuccess(const RefreshTokenResponse& result) {
    requireTokens(result);
    const Refresh refresh{RequestData(), result};
    lasting<Refreshes>().latest = refresh;
    refreshed().raise(refresh);
    // The player may have switched to another account meanwhile, whose tokens must stay.
    if (storedPair() == refresh.spent) TokenManager::store(result.accessToken, result.refreshToken);
    SettingsStore::save();
}

Event<const RefreshTokenOperation::Refresh&>& RefreshTokenOperation::refreshed() {
    return lasting<Refreshes>().refreshed;
}

const std::optional<RefreshTokenOperation::Refresh>& RefreshTokenOperation::latestRefresh() {
    return lasting<Refreshes>().latest;
}

void GetAccountInfoOperation::OnSuccess(const AccountInfoResponse& result) {
    // 0 is the id of every account that is only local, and would be taken for one of those.
    if (result.id == 0) throw std::runtime_error(senselessAnswer);
    PlayerData::email = result.email;
    PlayerData::PlayerName = result.username;
    PlayerData::id = result.id;
    PlayerData::ColorIndex = clanIndexOrNone(result.clanId);
}

} // namespace kestrava
