// The game's one source of chance, which tests seed. Not for secrets. Main thread only.
#pragma once

#include <cstdint>

namespace kestrava::Chance {

void seed(std::uint64_t value);

// From 0 to count - 1; 0 when there is nothing to choose from.
int below(int count);
// From `low` up to, but not including, `high`.
float between(float low, float high);

} // namespace kestrava::Chance
