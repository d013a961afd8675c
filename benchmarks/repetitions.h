// How many times a benchmark repeats for its median: its own number, or fewer when KESTRAVA_REPETITIONS says so, as
// tools/bench does to give every figure within a minute.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>

namespace kestrava {

inline int repetitions(int usual) {
    const char* wanted = std::getenv("KESTRAVA_REPETITIONS");
    if (!wanted) return usual;
    try {
        return std::clamp(std::stoi(wanted), 1, usual);
    } catch (const std::exception&) {
        return usual;
    }
}

} // namespace kestrava
