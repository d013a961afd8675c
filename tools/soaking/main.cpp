// soak: plays the real game at random for a long time and reports what went wrong. See tools/soak.
#include "soak.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

namespace kestrava::soak {
namespace {

// Growth from the first quarter of the samples to the last, as a share of the first, by their medians.
double growth(std::vector<std::size_t> samples) {
    if (samples.size() < 8) return 0;
    const auto median = [](auto begin, auto end) {
        std::vector<std::size_t> part(begin, end);
        std::ranges::nth_element(part, part.begin() + part.size() / 2);
        return static_cast<double>(part[part.size() / 2]);
    };
    const auto quarter = static_cast<std::ptrdiff_t>(samples.size() / 4);
    const double first = median(samples.begin(), samples.begin() + quarter);
    const double last = median(samples.end() - quarter, samples.end());
    return first > 0 ? (last - first) / first : 0;
}

} // namespace

void Findings::fault(std::string what) {
    fmt::print(stderr, "fault: {}\n", what);
    faults.push_back(std::move(what));
}

} // namespace kestrava::soak

int main(int argumentCount, char** arguments) try {
    using namespace kestrava::soak;

    Plan plan;
    CLI::App commandLine("Plays Kestrava at random for a long time, and reports its faults.", "soak");
    commandLine.add_option("--games", plan.games, "Whole games to play")->capture_default_str();
    commandLine.add_option("--taps", plan.taps, "Random taps, drags and keys")->capture_default_str();
    commandLine.add_option("--kills", plan.kills, "Kills while the game saves")->capture_default_str();
    commandLine.add_option("--seed", plan.seed, "Seeds every choice")->capture_default_str();
    commandLine.add_option("--data", plan.folder, "Folder for the profiles")->required();
    CLI11_PARSE(commandLine, argumentCount, arguments);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // progress shows as it is made, also through a pipe

    Findings findings;
    if (plan.games > 0) playGames(plan, findings);
    if (plan.taps > 0) tapAtRandom(plan, findings);
    if (plan.kills > 0) killWhileSaving(plan, findings);

    const double objectGrowth = growth(findings.objectCounts);
    const double memoryGrowth = growth(findings.memoryInUse);
    // A game's objects come and go with its scene; what stays must not pile up from game to game.
    if (objectGrowth > 0.05) findings.fault(fmt::format("objects grew by {:.0f}% over the games", objectGrowth * 100));
    if (memoryGrowth > 0.10) findings.fault(fmt::format("memory grew by {:.0f}% over the games", memoryGrowth * 100));

    fmt::print("{} games, {} moves, {} taps, {} kills; objects {:+.1f}%, memory {:+.1f}%\n", findings.gamesPlayed,
               findings.movesMade, findings.tapsMade, findings.killsMade, objectGrowth * 100, memoryGrowth * 100);
    for (const std::string& fault : findings.faults) fmt::print("fault: {}\n", fault);
    return findings.faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "soak: {}\n", error.what());
    return 2;
}
