// Routines: work that spans frames, written as coroutines.
//
//     Routine Door::swing() {
//         co_await seconds(0.5f);
//         co_await until([&] { return unlocked; });
//         co_await creak();
//     }
//     startRoutine(swing());
//
// A routine runs at once up to its first wait; those due in the same frame resume in the order in which they were
// started. It ends with its component, or when that component's object is deactivated.
//
// Pass parameters by value, and never make a capturing lambda a coroutine. g++ 12 mishandles temporaries that own
// memory inside a co_await expression when they are lambdas or braced aggregates: capture with [&] or [this] there,
// and give such a value a name first.
#pragma once

#include "platform/core/ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace kestrava {

class Component;

namespace detail {
struct RoutineRun;
}

// A routine that has not begun. Start it on a component, or await it from another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        detail::RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct detail::RoutineRun;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// What a routine waits for. Every wait that suspends lasts until a later frame.
class [[nodiscard]] Wait {
public:
    Wait() = default;
    Wait(float duration, bool scaled) : duration(duration), scaled(scaled) {}
    explicit Wait(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const { return condition ? condition() : duration < 0; }
    void await_suspend(Routine::Frame waiting);
    void await_resume() const {}

private:
    friend struct detail::RoutineRun;

    float duration = 0;
    bool scaled = true;
    std::function<bool()> condition;
};

Wait nextFrame();
// Game time, which follows the time scale. A negative time is no wait at all.
Wait seconds(float duration);
Wait unscaledSeconds(float duration);
// Asks once a frame; no wait at all when it holds already.
Wait until(std::function<bool()> condition);

// A started routine. Awaiting it waits until it has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // A deep copy of a component does not run the original's routines, so it gets no handle on them.
    RoutineHandle(const RoutineHandle& other) : run(detail::deepCopying ? decltype(run){} : other.run) {}
    RoutineHandle& operator=(const RoutineHandle&) = default;

    bool running() const;
    // A routine that stops itself goes on up to its next wait.
    void stop();
    Wait operator co_await() const;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(const std::shared_ptr<detail::RoutineRun>& run) : run(run) {}

    std::weak_ptr<detail::RoutineRun> run;
};

// The frame's and the component's side of routines; game code uses Component::startRoutine.
class RoutineScheduler {
public:
    static RoutineHandle start(Component& owner, Routine routine);
    static void stopAll(const Component& owner);
    static void resumeDue();
    static void clear();
};

} // namespace kestrava
