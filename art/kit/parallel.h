// Spreading independent jobs over the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace art {

// Calls job(0) to job(count - 1) in any order and waits for all. An exception from a job is thrown again here.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace art
