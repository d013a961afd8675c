#include "platform/render/smoothing.h"

#include <algorithm>

namespace kestrava {
namespace {

// Frames are judged by the median of a spell, so that a load or a hiccup changes nothing.
constexpr float spellSeconds = 2;
constexpr std::size_t fewestFrames = 15;
constexpr float slowFrame = 1.f / 30; // a frame's budget, at 30 a second at least
constexpr float fastFrame = 1.f / 50;

} // namespace

Smoothing SmoothingGovernor::choose(float frameSeconds) {
    recentFrames.push_back(frameSeconds);
    measured += frameSeconds;
    if (measured < spellSeconds || recentFrames.size() < fewestFrames) return chosen;

    const auto median = recentFrames.begin() + std::ssize(recentFrames) / 2;
    std::ranges::nth_element(recentFrames, median);
    fastSpells = *median < fastFrame ? fastSpells + 1 : 0;
    if (*median > slowFrame && chosen != Smoothing::None) {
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
