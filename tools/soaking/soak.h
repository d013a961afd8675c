// A long run of the real game at random, for faults that no single test meets: crashes, stuck turns, figures on
// wrong squares, objects or memory that keep growing, and profiles that a kill damages.
#pragma once

#include "driver/game.h"

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace kestrava::soak {

struct Plan {
    int games = 200;
    int taps = 100'000;
    int kills = 200;
    std::uint64_t seed = 1;
    std::filesystem::path folder; // for the profiles
};

// What a run found. A fault names the seed and the step, so that it can be played again.
struct Findings {
    std::vector<std::string> faults;
    int gamesPlayed = 0;
    int movesMade = 0;
    int tapsMade = 0;
    int killsMade = 0;
    std::vector<std::size_t> objectCounts; // at each return to the main menu
    std::vector<std::size_t> memoryInUse;  // bytes, at the same moments

    void fault(std::string what);
};

class Chance {
public:
    explicit Chance(std::uint64_t seed) : engine(seed) {}

    bool oneIn(int times) { return std::uniform_int_distribution(1, times)(engine) == 1; }
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(engine); }
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(engine); }
    template <class Choices>
    const auto& pick(const Choices& choices) {
        return choices[static_cast<std::size_t>(below(static_cast<int>(std::size(choices))))];
    }

private:
    std::mt19937_64 engine;
};

// Whole games through the menus and the battle scenes, in this process.
void playGames(const Plan& plan, Findings& findings);
// Taps, drags and keys at random over every screen, in games of their own.
void tapAtRandom(const Plan& plan, Findings& findings);
// Kills the game while it saves, then opens the profile again.
void killWhileSaving(const Plan& plan, Findings& findings);

// Every object in every scene, templates included.
std::size_t countObjects();

} // namespace kestrava::soak
