// What the scripted targets share: an input read as a script of bytes, and a check whose failure ends the run.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace kestrava::fuzzing {

inline void check(bool holds) {
    if (!holds) std::abort();
}

// The input, step by step. Past its end every byte reads as 0, so a script cut short still ends.
class Script {
public:
    Script(const std::uint8_t* data, std::size_t size) : rest(data, size) {}

    bool isAtEnd() const { return rest.empty(); }
    std::uint8_t byte() { return take(1).empty() ? 0 : rest.data()[-1]; }
    std::uint16_t number() { return static_cast<std::uint16_t>(byte() | byte() << 8); }
    std::span<const std::uint8_t> take(std::size_t count) {
        const auto taken = rest.first(std::min(count, rest.size()));
        rest = rest.subspan(taken.size());
        return taken;
    }

private:
    std::span<const std::uint8_t> rest;
};

} // namespace kestrava::fuzzing
