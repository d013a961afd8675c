/*
 * Runs jobs on a pool of threads and brings their results back through a locked queue.
 * runInBackground() keeps `done` under a ticket, a pool thread runs the work and posts a call with
 * that ticket, and drainMainThreadQueue() runs the call, which fetches `done`. Worker stands apart
 * with a thread of its own and uses the queue only to report an exception.
 */
#include "platform/core/background.h"

#include "platform/core/faults.h"
#include "platform/core/lasting.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace kestrava {
namespace {

struct MainThreadQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;

    std::vector<std::function<void()>> take() {
        const std::lock_guard lock(mutex);
        // The calls are taken out under the lock but run without it, so a call may post another,
        // which waits for the next drain.
        return std::exchange(calls, {});
    }
};

// The `done` calls of jobs in flight, by ticket. Main thread only.
struct Completions {
    std::map<std::uint64_t, std::function<void()>> waiting;
    std::uint64_t nextTicket = 0;
};

class Pool {
public:
    Pool() {
        // The count is 0 where the system cannot tell, which gives 2 threads; 16 gives 6.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 6u);
        for (unsigned i = 0; i < count; ++i) threads.emplace_back([this](std::stop_token stop) { serve(stop); });
    }

    static Pool& get() {
        static Pool pool;
        return pool;
    }

    void push(std::function<void()> job) {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        // Counts jobs queued and running, so it reaches 0 only once the last job has posted its
        // result.
        ++unfinished;
        arrived.notify_one();
    }

    void waitUntilIdle() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [&] { return unfinished == 0; });
    }

private:
    void serve(std::stop_token stop) {
        std::unique_lock lock(mutex);
        // The wait also returns true on a stop while jobs are left, so the second test is what
        // ends the thread then.
        while (arrived.wait(lock, stop, [&] { return !jobs.empty(); }) && !stop.stop_requested()) {
            auto job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            // The job is destroyed with this statement, so what it captured is released outside
            // the lock and before it counts as finished.
            std::exchange(job, {})();
            lock.lock();
            if (--unfinished == 0) idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable_any arrived;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    int unfinished = 0;
    std::vector<std::jthread> threads; // last, so that they end first
};

// Work may throw only what derives from std::exception; anything else would leave the thread's
// function and end the program.
std::exception_ptr attempt(const std::function<void()>& work) {
    try {
        work();
        return {};
    } catch (const std::exception&) {
        return std::current_exception();
    }
}

} // namespace

void postToMainThread(std::function<void()> call) {
    auto& queue = lasting<MainThreadQueue>();
    const std::lock_guard lock(queue.mutex);
    queue.calls.push_back(std::move(call));
}

void runInBackground(std::function<void()> work, std::function<void()> done) {
    auto& completions = lasting<Completions>();
    const std::uint64_t ticket = completions.nextTicket++;
    completions.waiting.emplace(ticket, std::move(done));
    Pool::get().push([ticket, work = std::move(work)] {
        postToMainThread([ticket, error = attempt(work)] {
            // Taken out before the rethrow, so that a failed job leaves no entry behind. It is
            // empty if discardMainThreadQueue() has cleared the tickets.
            const auto completion = lasting<Completions>().waiting.extract(ticket);
            if (error) std::rethrow_exception(error);
            if (completion && completion.mapped()) completion.mapped()();
        });
    });
}

void finishBackgroundWork() {
    if (!lasting<Completions>().waiting.empty()) Pool::get().waitUntilIdle();
}

void drainMainThreadQueue() {
    for (const auto& call : lasting<MainThreadQueue>().take()) containFaults(nullptr, call);
}

void discardMainThreadQueue() {
    // Waiting comes first, or a job still running would post into the emptied queue.
    finishBackgroundWork();
    lasting<MainThreadQueue>().take();
    lasting<Completions>().waiting.clear();
}

void Worker::start(std::function<void(std::stop_token)> job) {
    cancel();
    finished = std::make_shared<std::atomic<bool>>(false);
    thread = std::jthread([job = std::move(job), finished = finished](std::stop_token stop) {
        if (const auto error = attempt([&] { job(stop); }))
            postToMainThread([error] { std::rethrow_exception(error); });
        *finished = true;
    });
}

void Worker::cancel() {
    // Assigning over a running std::jthread requests a stop and joins it, so a job that ignores
    // its token blocks the caller here.
    thread = {};
}

bool Worker::busy() const {
    return finished && !*finished;
}

} // namespace kestrava
