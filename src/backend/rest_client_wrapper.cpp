/*
 * Puts at most one token refresh between a 401 and the caller. sendRefreshingOnce returns a
 * promise of its own and settles it from whichever attempt ends the exchange. A failure that
 * callsForRefresh accepts goes to refreshAndRepeat, which uses the pair of an earlier refresh or
 * runs a new one. The repeat goes straight to Http::send, so a second 401 reaches the caller as a
 * failure.
 */
#include "backend/rest_client_wrapper.h"

#include "backend/operations.h"
#include "backend/token_manager.h"
#include "platform/core/log.h"

namespace kestrava {
namespace {

constexpr const char* authorization = "Authorization";
constexpr int unauthorized = 401;

std::string bearer(const std::string& accessToken) {
    return "Bearer " + accessToken;
}

// The refresh URL is left out, so a 401 from it cannot start another refresh. Without a config
// there is no URL to compare, and the failure is passed on.
bool callsForRefresh(const HttpRequest& request, const Failure& failure) {
    const auto* error = dynamic_cast<const HttpError*>(failure.get());
    const ApiConfig* config = ApiContext::Config();
    return error && error->status == unauthorized && config && request.url != config->RefreshTokenUrl();
}

void refreshAndRepeat(const HttpRequest& request, const Promise<std::string>& reply) {
    // Request and reply are captured by value because the answer can come after this function has
    // returned.
    const auto repeat = [request, reply](const TokenPair& tokens) {
        HttpRequest renewed = request;
        renewed.headers[authorization] = bearer(tokens.accessToken);
        Http::send(renewed).then(reply.resolver(), reply.rejecter());
    };

    // Another call has refreshed while this one was under way. Refreshing again would spend the token that one now
    // uses.
    const auto& latest = RefreshTokenOperation::latestRefresh();
    const auto sent = request.headers.find(authorization);
    // If A was sent and has since been exchanged for B, a late 401 for A is repeated with B.
    if (latest && sent != request.headers.end() && sent->second == bearer(latest->spent.accessToken) &&
        TokenManager::AccessToken() != latest->spent.accessToken)
        return repeat(latest->fresh);

    Log::warning("[API] 401: Refreshing token...");
    std::make_shared<RefreshTokenOperation>()->Execute(repeat, [reply](const Failure& failure) {
        Log::error("[API] Token refresh failed: {}", failure->what());
        reply.reject(failure);
    });
}

} // namespace

std::map<std::string, std::string> RestClientWrapper::GetAuthHeaders() {
    return {{authorization, bearer(TokenManager::AccessToken())}};
}

HttpRequest RestClientWrapper::withBody(const char* method, const std::string& url, std::string json) {
    return {url, method, GetAuthHeaders(), std::move(json), "application/json"};
}

Promise<std::string> RestClientWrapper::sendRefreshingOnce(const HttpRequest& request) {
    Promise<std::string> reply;
    Http::send(request).then(reply.resolver(), [request, reply](const Failure& failure) {
        if (callsForRefresh(request, failure))
            refreshAndRepeat(request, reply);
        else
            reply.reject(failure);
    });
    return reply;
}

} // namespace kestrava
