// What the choreography takes from data/fatalities.json: where the fighters stand, how their clips are played, and
// where and when the blows land.
#pragma once

#include "motion/act.h"

#include <filesystem>

namespace art::motion {

struct Part {
    Entrance entrance;
    std::string clip;
};

struct Wound {
    float time;
    int joint;
    vec3 position; // on the joint
    std::string cause;
};

// A moment and a point of the arena for a weapon to be at.
struct Target {
    float time;
    vec3 point;
};

struct Staging {
    std::string name;
    float length;
    std::map<std::string, Part> attackers; // by weapon, or only ""
    Part victim;
    std::string horseClip;
    std::vector<Wound> wounds;
    std::vector<Target> clashes;
};

// By name. Throws, naming the file and the entry, when one is malformed.
std::map<std::string, Staging> readStagings(const std::filesystem::path& file);

} // namespace art::motion
