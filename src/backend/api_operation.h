// The shape of a call to an enveloped endpoint. An operation serves one call and keeps itself alive until the answer,
// so it is made with make_shared:
//     std::make_shared<SignInOperation>(request)->Execute(whileAlive(this, [this] { OnSignInSuccess(); }));
#pragma once

#include "backend/rest_client_wrapper.h"

#include <variant>

namespace kestrava {

template <class T>
class IApiOperation {
public:
    using SuccessHandler = std::function<void(const T&)>;

    virtual ~IApiOperation() = default;

    // Either callback may be empty.
    virtual void Execute(SuccessHandler onSuccess, FailureHandler onError = {}) = 0;
};

// What to tell the player about a failure: the envelope's errors, else its message, else a fallback. Never nothing.
std::vector<std::string> messagesOf(const Failure& failure);
void showAsToasts(const Failure& failure);
// The error of a request that the server never answered, whose message says why; else null.
const HttpError* unanswered(const Failure& failure);

// Held by whoever waits for an operation's answer, for as long as they want it.
using Ticket = std::shared_ptr<const void>;

// What the POST and GET operations do alike: open the envelope, call the hook, then the caller.
template <class TResponse>
class EnvelopedOperation : public IApiOperation<TResponse>,
                           public std::enable_shared_from_this<EnvelopedOperation<TResponse>> {
public:
    using SuccessHandler = typename IApiOperation<TResponse>::SuccessHandler;

    void Execute(SuccessHandler onSuccess, FailureHandler onError = {}) override {
        const auto self = this->shared_from_this();
        const FailureHandler fail = [self, onError](const Failure& failure) {
            self->report(failure);
            if (onError) onError(failure);
        };
        const auto open = [self, onSuccess, fail](const std::optional<Envelope>& reply) {
            const Envelope envelope = reply.value_or(Envelope{});
            if (!envelope.success || !envelope.result) return fail(failureIn(envelope));
            failOnThrow(fail, [&] {
                self->OnSuccess(*envelope.result);
                if (onSuccess) onSuccess(*envelope.result);
            });
        };
        failOnThrow(fail, [&] { send().then(ifStillWanted(open), ifStillWanted(fail)); });
    }

    // Call it before Execute. An answer that comes after the ticket has gone is dropped: no hook, toast or callback.
    // Not for a refresh, whose answer holds the only tokens that are still good.
    [[nodiscard]] Ticket takeTicket() {
        Ticket taken = std::make_shared<std::monostate>();
        ticket = taken;
        return taken;
    }

protected:
    using Envelope = ApiResponse<TResponse>;

    virtual std::string Url() const = 0;
    virtual void OnSuccess(const TResponse&) {}

private:
    virtual Promise<std::optional<Envelope>> send() const = 0;
    virtual void report(const Failure&) const {}

    auto ifStillWanted(auto call) const {
        return [ticket = ticket, call](const auto& answer) {
            if (!ticket || !ticket->expired()) call(answer);
        };
    }

    static Failure failureIn(const Envelope& envelope) {
        if (!envelope.errors.empty()) return std::make_shared<ApiValidationException>(envelope.errors);
        return std::make_shared<std::runtime_error>(envelope.message.empty() ? "Unknown error" : envelope.message);
    }

    static void failOnThrow(const FailureHandler& fail, auto step) {
        try {
            step();
        } catch (const std::exception& error) {
            fail(std::make_shared<std::runtime_error>(error.what()));
        }
    }

    std::optional<Ticket::weak_type> ticket;
};

// Shows its failures as red toasts.
template <class TRequest, class TResponse>
class PostApiOperation : public EnvelopedOperation<TResponse> {
public:
    explicit PostApiOperation(TRequest request) : request(std::move(request)) {}

protected:
    const TRequest& RequestData() const { return request; }

private:
    Promise<std::optional<ApiResponse<TResponse>>> send() const override {
        return RestClientWrapper::AuthorizedPost<ApiResponse<TResponse>>(this->Url(), RequestData());
    }
    void report(const Failure& failure) const override { showAsToasts(failure); }

    TRequest request;
};

// Reports its failures to the caller only.
template <class TResponse>
class GetApiOperation : public EnvelopedOperation<TResponse> {
public:
    std::string UrlQuery;

private:
    Promise<std::optional<ApiResponse<TResponse>>> send() const override {
        return RestClientWrapper::AuthorizedGet<ApiResponse<TResponse>>(this->Url() + UrlQuery);
    }
};

} // namespace kestrava
