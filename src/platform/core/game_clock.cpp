/*
 * Keeps game time and real time side by side in one state that moves forward only in advance().
 * Game time is real time multiplied by the scale, so at scale 0 it stands still while real time
 * runs on.
 */
#include "platform/core/game_clock.h"

#include <algorithm>
#include <ctime>
#include <optional>

namespace kestrava::GameClock {
namespace {

struct State {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double unscaledNow = 0;
    std::uint64_t frame = 0;
    // While this is empty, localTime() follows the system's clock.
    std::optional<std::chrono::local_seconds> localTimeAtStart;
} state;

std::chrono::seconds wholeSecondsRun() {
    return std::chrono::seconds(static_cast<std::int64_t>(state.unscaledNow));
}

} // namespace

float delta() {
    return state.delta;
}

float unscaledDelta() {
    return state.unscaledDelta;
}

double now() {
    return state.now;
}

double unscaledNow() {
    return state.unscaledNow;
}

std::uint64_t frame() {
    return state.frame;
}

float timeScale() {
    return state.scale;
}

void setTimeScale(float scale) {
    // A negative scale counts as 0, so the scale cannot turn game time back.
    state.scale = std::max(scale, 0.f);
}

std::chrono::local_seconds localTime() {
    if (state.localTimeAtStart) return *state.localTimeAtStart + wholeSecondsRun();
    const std::time_t universal = std::time(nullptr);
    std::tm parts{};
    localtime_r(&universal, &parts);
    return std::chrono::local_seconds(std::chrono::seconds(universal + parts.tm_gmtoff));
}

void setLocalTime(std::chrono::local_seconds time) {
    // Set to 12:00:00 after 90.5 s of running, the start becomes 11:58:30; at 100.2 s localTime()
    // gives 12:00:10.
    state.localTimeAtStart = time - wholeSecondsRun();
}

void advance(float realSeconds) {
    state.unscaledDelta = realSeconds;
    state.delta = realSeconds * state.scale;
    state.unscaledNow += state.unscaledDelta;
    state.now += state.delta;
    ++state.frame;
}

void reset() {
    state = {};
}

} // namespace kestrava::GameClock
