// How jagged edges are smoothed, and the choice of the best way that a machine can afford.
#pragma once

#include <vector>

namespace kestrava {

// From the cheapest. On a software renderer, multisampling doubles the work of a frame.
enum class Smoothing { None, Filtered, Multisampled };

class SmoothingGovernor {
public:
    // Call once a frame, with the real time that the last one took.
    Smoothing choose(float frameSeconds);

private:
    Smoothing chosen = Smoothing::Multisampled;
    std::vector<float> recentFrames;
    float measured = 0; // their sum
    int fastSpells = 0;
    int fastSpellsNeeded = 1;
};

} // namespace kestrava
