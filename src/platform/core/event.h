// Event<Args...>: a list of listeners, each owned by a component. Listeners whose owner is gone are skipped, and the
// list may change while the event is being raised: additions count from the next raise, removals at once.
//
// A deep copy keeps the listeners, but for those that a component inside the copied tree added during its own life:
// its copy will add them again.
#pragma once

#include "platform/core/component.h"
#include "platform/core/faults.h"

#include <functional>
#include <memory>
#include <vector>

namespace kestrava {

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event& original) {
        for (const auto& listener : original.listeners) {
            const bool addsItselfAgain = listener->addedInLife && Ref<Component>(listener->owner) != listener->owner;
            if (!addsItselfAgain) listeners.push_back(std::make_shared<Listener>(*listener));
        }
    }
    Event& operator=(const Event&) = delete;

    // `call` is a member function of the owner or any callable, taking the event's arguments or none of them.
    // In a template, capture Refs rather than pointers, so that copies get their own.
    template <class Owner, class Call>
    void add(Ref<Owner> owner, Call call) {
        std::erase_if(listeners, [](const auto& listener) { return listener->orphaned(); });
        listeners.push_back(std::make_shared<Listener>(
            Listener{.owner = owner, .call = adapt(owner, std::move(call)), .addedInLife = owner->created()}));
    }
    template <class Owner, class Call>
    void add(Owner* owner, Call call) {
        add(Ref<Owner>(owner), std::move(call));
    }
    // A listener with no owner, which stays as long as the event does.
    template <class Call>
    void add(Call call) {
        listeners.push_back(
            std::make_shared<Listener>(Listener{.call = adapt(Ref<Component>(), std::move(call)), .owned = false}));
    }

    // Removes every listener of that owner.
    void remove(Ref<Component> owner) {
        removeIf([&](const Listener& listener) { return listener.owned && listener.owner == owner; });
    }
    void clear() {
        removeIf([](const Listener&) { return true; });
    }
    bool empty() const {
        for (const auto& listener : listeners) {
            if (!listener->orphaned()) return false;
        }
        return true;
    }

    void raise(Args... args) const {
        for (const auto& listener : std::vector(listeners)) {
            if (listener->removed || listener->orphaned()) continue;
            containFaults(listener->owner.get(), [&] { listener->call(args...); });
        }
    }

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void(Args...)> call;
        bool owned = true;
        bool addedInLife = false;
        bool removed = false;

        bool orphaned() const { return owned && !owner; }
    };

    template <class Owner, class Call>
    static std::function<void(Args...)> adapt(Ref<Owner> owner, Call call) {
        if constexpr (std::is_member_function_pointer_v<Call>) {
            return [owner, call]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Call, Owner&, Args...>) {
                    std::invoke(call, *owner, args...);
                } else {
                    std::invoke(call, *owner);
                }
            };
        } else if constexpr (std::is_invocable_v<Call, Args...>) {
            return call;
        } else {
            return [call](Args...) mutable { call(); };
        }
    }

    template <class Test>
    void removeIf(Test test) {
        std::erase_if(listeners, [&](const auto& listener) { return listener->removed = test(*listener); });
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

} // namespace kestrava
