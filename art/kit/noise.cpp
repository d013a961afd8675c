/*
 * Makes repeatable random numbers by hashing integers, and layers gradient noise. Dice advances a
 * counter with each draw, so its results depend on the order of calls, while speckle and noise
 * depend on their arguments alone.
 */
#include "kit/noise.h"

#include <glm/gtc/noise.hpp>

namespace art {
namespace {

std::uint32_t scrambled(std::uint32_t bits) {
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    return bits ^ bits >> 16;
}

float unitFrom(std::uint32_t bits) {
    // The 24 bits kept fit a float exactly, so the result never rounds up to 1.
    return static_cast<float>(scrambled(bits) >> 8) / (1 << 24);
}

} // namespace

float Dice::between(float low, float high) {
    state += 0x9e3779b9u;
    return low + (high - low) * unitFrom(state);
}

int Dice::below(int count) {
    return static_cast<int>(between(0, 1) * static_cast<double>(count));
}

glm::vec3 Dice::within(glm::vec3 reach) {
    // Braces fix the order of the three draws; parentheses would leave it to the compiler, and one
    // seed could give different points.
    return reach * glm::vec3{between(-1, 1), between(-1, 1), between(-1, 1)};
}

float speckle(glm::vec3 point) {
    std::uint32_t bits = 1;
    for (int axis = 0; axis < 3; ++axis)
        bits = scrambled(bits) + static_cast<std::uint32_t>(std::lround(point[axis] * 512));
    return unitFrom(bits);
}

float noise(glm::vec3 point, int octaves) {
    // Gradient noise is zero at whole coordinates; the shift keeps those away from round numbers.
    const float coarse = 1.4f * glm::perlin(point + glm::vec3(0.37f, 0.61f, 0.23f));
    return octaves > 1 ? 0.75f * coarse + 0.45f * noise(point * 2.03f + 11.f, octaves - 1) : coarse;
}

} // namespace art
