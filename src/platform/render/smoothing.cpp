#include "platform/render/smoothing.h"

#include <algorithm>

namespace kestrava {
namespace {

// Frames are judged by the median of a spell, so that a load or a hiccup changes nothing.
constexpr float spellSeconds = 2;
constexpr std::size_t fewestFrames = 15;
// Multisampling is kept only while the game runs at 55 frames a second with it. The edge filter costs little, and the
// jagged edges without it cost the picture much, so it goes only below 30 a second.
constexpr float slowFrame[] = {0, 1.f / 30, 1.f / 55}; // by the smoothing in use
// A step up is taken when the next way would still keep to its budget: on a software renderer, multisampling doubles
// the work of a frame.
constexpr float fastFrame[] = {1.f / 50, 1.f / 110, 0};

} // namespace

Smoothing SmoothingGovernor::choose(float frameSeconds) {
    recentFrames.push_back(frameSeconds);
    measured += frameSeconds;
    if (measured < spellSeconds || recentFrames.size() < fewestFrames) return chosen;

    const auto median = recentFrames.begin() + std::ssize(recentFrames) / 2;
    std::ranges::nth_element(recentFrames, median);
    const auto level = static_cast<std::size_t>(chosen);
    fastSpells = *median < fastFrame[level] ? fastSpells + 1 : 0;
    if (*median > slowFrame[level] && chosen != Smoothing::None) {
        chosen = static_cast<Smoothing>(static_cast<int>(chosen) - 1);
        fastSpellsNeeded = std::min(fastSpellsNeeded * 2, 64); // or it would keep going back and forth
    } else if (fastSpells >= fastSpellsNeeded && chosen != Smoothing::Multisampled) {
        chosen = static_cast<Smoothing>(static_cast<int>(chosen) + 1);
        fastSpells = 0;
    }
    recentFrames.clear();
    measured = 0;
    return chosen;
}

} // namespace kestrava
