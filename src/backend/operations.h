// The backend's enveloped endpoints, one operation each.
#pragma once

#include "backend/api_config.h"
#include "backend/api_operation.h"
#include "platform/core/event.h"

namespace kestrava {

class SignUpOperation : public PostApiOperation<SignUpRequest, SignUpResponse> {
public:
    using PostApiOperation::PostApiOperation;

private:
    std::string Url() const override { return ApiContext::required().SignUpUrl(); }
};

class ConfirmEmailOperation : public PostApiOperation<ConfirmEmailRequest, ConfirmEmailResponse> {
public:
    using PostApiOperation::PostApiOperation;

private:
    std::string Url() const override { return ApiContext::required().ConfirmEmailUrl(); }
};

class ForgotPasswordOperation : public PostApiOperation<ForgotPasswordRequest, ForgotPasswordResponse> {
public:
    using PostApiOperation::PostApiOperation;

private:
    std::string Url() const override { return ApiContext::required().ForgotPasswordURL(); }
};

// Stores the tokens it is given.
class SignInOperation : public PostApiOperation<SignInRequest, SignInResponse> {
public:
    using PostApiOperation::PostApiOperation;

private:
    std::string Url() const override { return ApiContext::required().SignInUrl(); }
    void OnSuccess(const SignInResponse& result) override;
};

// Trades the stored pair for a fresh one. A pair can be spent only once, so operations that overlap share one request.
class RefreshTokenOperation : public PostApiOperation<RefreshTokenRequest, RefreshTokenResponse> {
public:
    struct Refresh {
        TokenPair spent;
        TokenPair fresh;
    };

    RefreshTokenOperation();

    void Execute(SuccessHandler onSuccess, FailureHandler onError = {}) override;

    // Whoever holds a copy of the spent pair replaces it now; the settings store is saved right afterwards.
    static Event<const Refresh&>& refreshed();
    static const std::optional<Refresh>& latestRefresh();

private:
    std::string Url() const override { return ApiContext::required().RefreshTokenUrl(); }
    void OnSuccess(const RefreshTokenResponse& result) override;
};

// Copies the answer into PlayerData.
class GetAccountInfoOperation : public GetApiOperation<AccountInfoResponse> {
private:
    std::string Url() const override { return ApiContext::required().AccountInfoUrl(); }
    void OnSuccess(const AccountInfoResponse& result) override;
};

} // namespace kestrava
