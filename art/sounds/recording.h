// Every sound of the game: its key, and how to make it.
#pragma once

#include "sounds/mix.h"

#include <string>

namespace art::sounds {

// The loudness that each kind of sound is brought to.
constexpr double eventLoudness = -15;
constexpr double musicLoudness = -16;
constexpr double touchLoudness = -23; // what is heard all the time: clicks, moves and steps

struct Recording {
    std::string key; // under sounds/
    double loudness;
    std::function<Mix()> make;
};

std::vector<Recording> cues();
std::vector<Recording> gaits();
std::vector<Recording> fatalities();
std::vector<Recording> music();

// A horse at a canter, in step with its clip.
void addCanter(Mix& mix, double from, double to, double gain);

} // namespace art::sounds
