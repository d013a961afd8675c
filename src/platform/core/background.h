// Work off the main thread. Such work touches no scene object and no Ref; its result comes back through a queue that
// the frame drains.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

namespace kestrava {

// From any thread: runs `call` on the main thread at the start of a later frame.
void postToMainThread(std::function<void()> call);

// Runs a short job (a load, a cut) on a shared pool, then `done` on the main thread on a later frame. `done` stays on
// the main thread throughout, so it may capture Refs. If `work` throws, that is reported as a fault instead.
void runInBackground(std::function<void()> work, std::function<void()> done);

// Blocks until the pool is idle. On stepped time this makes every job take exactly one frame.
void finishBackgroundWork();

// The frame's own calls.
void drainMainThreadQueue();
void discardMainThreadQueue();

// A thread of its own for one long job that can be called off. The job polls its token.
class Worker {
public:
    // Cancels the job before, if it is still running.
    void start(std::function<void(std::stop_token)> job);
    // Asks the job to stop and waits for it; so does the destructor.
    void cancel();
    bool busy() const;

private:
    std::shared_ptr<std::atomic<bool>> finished;
    std::jthread thread;
};

} // namespace kestrava
