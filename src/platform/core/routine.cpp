/*
 * Runs coroutines in step with the frame. start() lists a run and takes it to its first wait; a
 * co_await on a Wait stores it in the run, and resumeDue() later resumes the innermost frame of
 * each run that is due. An awaited routine joins its caller's run and hands control back when it
 * finishes. Ended runs stay listed until resumeDue() has gone through the list, so that positions
 * in it hold meanwhile.
 */
#include "platform/core/routine.h"

#include "platform/core/faults.h"
#include "platform/core/game_clock.h"
#include "platform/core/lasting.h"
#include "platform/core/scene_object.h"

#include <optional>

namespace kestrava {
namespace detail {

// One started routine, with the routines it is awaiting.
struct RoutineRun {
    // The promise keeps a pointer to this run, so a run must not move; holding it by shared
    // pointer sees to that.
    RoutineRun(Component& owner, Routine routine) : owner(owner), root(std::move(routine)), innermost(root->frame) {
        innermost.promise().run = this;
    }

    double clock() const { return wait.scaled ? GameClock::now() : GameClock::unscaledNow(); }

    void beginWait(Routine::Frame waiting, Wait newWait) {
        innermost = waiting;
        wait = std::move(newWait);
        waitFrame = GameClock::frame();
        wakeTime = clock() + wait.duration;
    }

    bool due() const {
        constexpr double rounding = 1e-5; // thirty sixtieths must make half a second
        // Even a wait of 0 s or a condition that already holds lasts until the next frame;
        // otherwise a routine started in onFrame could go on again in the same frame.
        if (waitFrame == GameClock::frame()) return false;
        return wait.condition ? wait.condition() : clock() + rounding >= wakeTime;
    }

    void resume() {
        executing = true;
        innermost.resume();
        executing = false;
        // Taken out first, since end() destroys the frame that holds it.
        const std::exception_ptr error = root->frame.promise().error;
        if (ended || root->frame.done()) end();
        if (error) std::rethrow_exception(error);
    }

    void end() {
        ended = true;
        if (executing) return; // its frame is still on the stack: resume() comes back to this
        wait = {};
        root.reset();
    }

    Ref<Component> owner;
    std::optional<Routine> root;
    Routine::Frame innermost;
    Wait wait;
    std::uint64_t waitFrame = 0;
    double wakeTime = 0;
    bool executing = false;
    bool ended = false;
};

} // namespace detail

namespace {

using Runs = std::vector<std::shared_ptr<detail::RoutineRun>>; // in starting order

} // namespace

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) noexcept {
    const promise_type& promise = finished.promise();
    // A run that was stopped must not go on in its caller; control returns to resume(), which then
    // ends it.
    if (promise.caller && !promise.run->ended) return promise.caller;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    promise_type& promise = frame.promise();
    promise.caller = caller;
    promise.run = caller.promise().run;
    if (promise.run->ended) return std::noop_coroutine();
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

void Wait::await_suspend(Routine::Frame waiting) {
    waiting.promise().run->beginWait(waiting, std::move(*this));
}

Wait nextFrame() {
    return {};
}

Wait seconds(float duration) {
    return {duration, true};
}

Wait unscaledSeconds(float duration) {
    return {duration, false};
}

Wait until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

bool RoutineHandle::running() const {
    const auto started = run.lock();
    return started && !started->ended;
}

void RoutineHandle::stop() {
    if (const auto started = run.lock()) started->end();
}

Wait RoutineHandle::operator co_await() const {
    return until([handle = *this] { return !handle.running(); });
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    const auto run = std::make_shared<detail::RoutineRun>(owner, std::move(routine));
    // Listed before it runs, so that stopAll() finds it even during its first stretch.
    lasting<Runs>().push_back(run);
    containFaults(&owner, [&] { run->resume(); });
    return RoutineHandle(run);
}

void RoutineScheduler::stopAll(const Component& owner) {
    const Runs& runs = lasting<Runs>();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // Found through the Ref, so this has to come before the owner's handle is retired.
        if (runs[i]->owner.get() == &owner) runs[i]->end();
    }
}

void RoutineScheduler::resumeDue() {
    Runs& runs = lasting<Runs>();
    // By index, since a resumed routine may start others and so grow the list. Those are reached
    // in this pass but are not yet due.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        detail::RoutineRun& run = *runs[i];
        const Component* owner = run.owner.get();
        try {
            if (!run.ended && run.due()) run.resume();
        } catch (const std::exception& error) {
            // A run whose condition threw has not ended yet and could throw again on the next
            // frame.
            run.end();
            reportFault(owner, error);
        }
    }
    std::erase_if(runs, [](const auto& run) { return run->ended; });
}

void RoutineScheduler::clear() {
    lasting<Runs>().clear();
}

} // namespace kestrava
