// Repeatable irregularity: the same pictures come out of every build, on every machine.
#pragma once

#include <cmath>
#include <cstdint>

namespace kestrava::pictures {

// A value from 0 to 1 that depends on the two numbers alone.
inline double scatter(int x, int y) {
    std::uint32_t bits = std::uint32_t(x) * 0x9e3779b1u + std::uint32_t(y) * 0x85ebca77u + 0x27d4eb2fu;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 12) * 0x297a2d39u;
    return (bits ^ bits >> 15) / 4294967296.0;
}

// From 0 to 1, changing smoothly over about one unit.
inline double smoothNoise(double x, double y) {
    const int column = int(std::floor(x)), row = int(std::floor(y));
    const auto eased = [](double share) { return share * share * (3 - 2 * share); };
    const auto across = [&](int at) {
        return std::lerp(scatter(column, at), scatter(column + 1, at), eased(x - column));
    };
    return std::lerp(across(row), across(row + 1), eased(y - row));
}

class Chance {
public:
    explicit Chance(int seed) : seed(seed) {}
    double operator()(double low, double high) { return std::lerp(low, high, scatter(drawn++, seed)); }

private:
    int seed;
    int drawn = 0;
};

} // namespace kestrava::pictures
