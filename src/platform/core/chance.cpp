/*
 * Draws from a single generator, so the same seed followed by the same calls gives the same
 * results.
 */
#include "platform/core/chance.h"

#include <random>

namespace kestrava::Chance {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 instance{std::random_device{}()};
    return instance;
}

} // namespace

void seed(std::uint64_t value) {
    generator().seed(value);
}

int below(int count) {
    // Both bounds are inclusive: a count of 6 gives 0 to 5.
    return count <= 0 ? 0 : std::uniform_int_distribution(0, count - 1)(generator());
}

float between(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution(0.f, 1.f)(generator());
}

} // namespace kestrava::Chance
