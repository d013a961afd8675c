// Noise as flat pictures want it: in two dimensions, from 0 to 1, and cheap enough to ask for at every pixel.
#pragma once

#include "kit/noise.h"

#include <cmath>

namespace art::pictures {

// Unrelated for different numbers.
inline double scatter(int x, int y) {
    return speckle({x, y, 0});
}

// Changes smoothly over about one unit.
inline double smoothNoise(double x, double y) {
    const int column = int(std::floor(x)), row = int(std::floor(y));
    const auto eased = [](double share) { return share * share * (3 - 2 * share); };
    const auto across = [&](int at) {
        return std::lerp(scatter(column, at), scatter(column + 1, at), eased(x - column));
    };
    return std::lerp(across(row), across(row + 1), eased(y - row));
}

} // namespace art::pictures
