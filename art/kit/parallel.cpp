/*
 * Runs a job for each index on several threads, which draw the next index from a shared atomic
 * counter, so a slow job does not hold up the rest.
 */
#include "kit/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace art {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(
        std::clamp<std::size_t>(count, 1, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++) job(index);
        });
    // If this throws, the remaining futures still wait for their threads as they are destroyed,
    // which happens before `next` goes.
    for (auto& worker : workers) worker.get();
}

} // namespace art
