// What the running program and the game tell each other.
#pragma once

#include <cstddef>

namespace kestrava {

namespace detail {
inline bool quitRequested = false;
inline bool developerMode = false;
} // namespace detail

// The program ends after the current frame.
inline void requestQuit() {
    detail::quitRequested = true;
}
inline bool quitRequested() {
    return detail::quitRequested;
}
// For a new run of the game in the same process.
inline void withdrawQuit() {
    detail::quitRequested = false;
}

// Bytes that the program has allocated and not yet freed.
std::size_t memoryInUse();

// Whether the developer's overlays, buttons and keys are there (--developer).
inline bool developerMode() {
    return detail::developerMode;
}
inline void setDeveloperMode(bool on) {
    detail::developerMode = on;
}

// Halts the program in a debugger; without one it does nothing.
void breakIntoDebugger();

} // namespace kestrava
