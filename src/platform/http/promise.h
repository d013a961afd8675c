// Promise<T>: an outcome that is yet to come, either a value or a failure. Copies share it. Main thread only.
//
// Either give it callbacks, or wait for it in a routine:
//     const auto reply = ...;
//     co_await until([&] { return reply.settled(); });
//     if (const auto* value = reply.value()) ...
#pragma once

#include "platform/core/component.h"
#include "platform/core/faults.h"

#include <optional>
#include <utility>
#include <vector>

namespace kestrava {

// Any exception object; a handler tells kinds apart with dynamic_cast.
using Failure = std::shared_ptr<const std::exception>;
using FailureHandler = std::function<void(const Failure&)>;

template <class T>
class Promise {
public:
    bool settled() const { return state->value || state->failure; }
    // Null unless resolved; null unless rejected.
    const T* value() const { return state->value ? &*state->value : nullptr; }
    const Failure& failure() const { return state->failure; }

    // One of the two is called when the promise settles, or at once if it has. Either may be empty.
    void then(std::function<void(const T&)> resolved, FailureHandler rejected = {}) const {
        state->waiting.push_back({std::move(resolved), std::move(rejected)});
        if (settled()) notify();
    }

    // Only the first of these calls counts.
    void resolve(T result) const {
        if (settled()) return;
        state->value.emplace(std::move(result));
        notify();
    }
    void reject(Failure reason) const {
        if (settled()) return;
        state->failure = std::move(reason);
        notify();
    }

    // Callbacks that settle this promise with what they are given.
    auto resolver() const {
        return [*this](const T& result) { resolve(result); };
    }
    FailureHandler rejecter() const {
        return [*this](const Failure& reason) { reject(reason); };
    }

private:
    struct Callbacks {
        std::function<void(const T&)> resolved;
        FailureHandler rejected;
    };
    struct State {
        std::optional<T> value;
        Failure failure;
        std::vector<Callbacks> waiting;
    };

    void notify() const {
        const auto outcome = state;
        for (const Callbacks& callbacks : std::exchange(outcome->waiting, {})) {
            containFaults(nullptr, [&] {
                if (outcome->value && callbacks.resolved) callbacks.resolved(*outcome->value);
                if (outcome->failure && callbacks.rejected) callbacks.rejected(outcome->failure);
            });
        }
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

// A callback that does nothing once its owner is gone, as when an answer outlives the scene that asked. `call` takes
// the callback's argument or none.
template <class Call>
auto whileAlive(Ref<Component> owner, Call call) {
    return [owner, call]([[maybe_unused]] const auto& argument) {
        if (!owner) return;
        if constexpr (std::is_invocable_v<Call, decltype(argument)>) {
            call(argument);
        } else {
            call();
        }
    };
}

} // namespace kestrava
