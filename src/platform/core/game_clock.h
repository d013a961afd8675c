// Time as the game sees it. It moves only when a frame is stepped, so tests run as fast as they can.
#pragma once

#include <chrono>
#include <cstdint>

namespace kestrava::GameClock {

// Seconds of game time between two physics steps.
inline constexpr float physicsStep = 1.f / 60;

// Seconds that the current frame covers: in game time, which follows the time scale, and in real time.
float delta();
float unscaledDelta();
// Seconds since the start.
double now();
double unscaledNow();
std::uint64_t frame();

float timeScale();
void setTimeScale(float scale);

// The date and time on the player's wall.
std::chrono::local_seconds localTime();
// Detaches localTime() from the system's clock; from here on it moves with the frames.
void setLocalTime(std::chrono::local_seconds time);

// The frame's own calls.
void advance(float realSeconds);
void reset();

} // namespace kestrava::GameClock
