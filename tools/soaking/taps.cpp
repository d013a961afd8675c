// Taps at random over every screen: mostly on a control that the screen shows, sometimes anywhere, sometimes a drag
// or a key. Each game is a process of its own, so that a crash is seen as one and a quit starts the next.
#include "soak.h"

#include "driver/child_game.h"
#include "driver/menu.h"

#include <fmt/core.h>

#include <array>
#include <fstream>
#include <regex>
#include <sstream>

namespace kestrava::soak {
namespace {

constexpr int tapsPerGame = 5'000;
constexpr std::array keys{"Escape", "Enter", "Tab", "Backspace", "Space"};

// Resident memory of a process, in bytes.
std::size_t residentMemory(int process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) * 1024;
    }
    return 0;
}

// What `see` lists that a tap can reach: a control's name, else its text.
std::vector<std::string> controlsOn(const std::string& screen) {
    static const std::regex control(
        R"re(^(button|toggle|field|slider|dropdown|area|card|tab)[^"\[]*(?:"([^"]*)")?\s*(?:\[([^\]]*)\])?(.*)$)re");
    std::vector<std::string> found;
    std::istringstream lines(screen);
    for (std::string line; std::getline(lines, line);) {
        std::smatch parts;
        if (!std::regex_match(line, parts, control) || parts[4].str().find("disabled") != std::string::npos) continue;
        std::string target = parts[3].matched ? parts[3].str() : parts[2].str();
        if (target.empty()) continue;
        if (const auto bar = target.find(" | "); bar != std::string::npos) target.resize(bar);
        found.push_back(target.find(' ') == std::string::npos ? target : '"' + target + '"');
    }
    return found;
}

std::string randomPixel(Chance& chance) {
    return fmt::format("{},{}", chance.below(1280), chance.below(720));
}

// One line of input. The game's own refusals ("is disabled", "is covered") are part of the play.
std::string randomAction(Game& game, Chance& chance) {
    const int roll = chance.below(100);
    if (roll < 70) {
        const std::vector<std::string> controls = controlsOn(game.see());
        if (!controls.empty()) return "tap " + chance.pick(controls);
    }
    if (roll < 85) return "tap " + randomPixel(chance);
    if (roll < 92) return fmt::format("drag {} {}", randomPixel(chance), randomPixel(chance));
    if (roll < 97) return fmt::format("key {}", chance.pick(keys));
    return fmt::format("wait {:.1f}", chance.between(0, 3));
}

} // namespace

void tapAtRandom(const Plan& plan, Findings& findings) {
    GameOptions options;
    options.dataFolder = (plan.folder / "taps").string();
    options.seed = plan.seed;
    Chance chance(plan.seed + 1);
    bool accountMade = false;
    for (int game = 1; findings.tapsMade < plan.taps; ++game) {
        ChildGame child(options);
        std::vector<std::size_t> memory;
        try {
            if (!accountMade) {
                child.tap("Play offline");
                makeAccount(child, "Soak");
                accountMade = true;
            }
            for (int tap = 0; tap < tapsPerGame && findings.tapsMade < plan.taps; ++tap) {
                const std::string action = randomAction(child, chance);
                ++findings.tapsMade;
                try {
                    child.command(action);
                } catch (const GameError& refused) {
                    const std::string why = refused.what();
                    if (why == "the game has quit") break;
                    if (why == "the game's process has ended" || why.starts_with("the game raised a fault"))
                        throw GameError(fmt::format("{} (after \"{}\")", why, action));
                }
                if (tap % 500 == 0) memory.push_back(residentMemory(child.processId()));
            }
        } catch (const GameError& error) {
            findings.fault(fmt::format("taps, game {}: {}", game, error.what()));
            child.kill();
            continue;
        }
        if (memory.size() >= 8 && memory.back() > memory[memory.size() / 4] * 3 / 2)
            findings.fault(fmt::format("taps, game {}: resident memory rose from {} to {} MB", game,
                                       memory[memory.size() / 4] >> 20, memory.back() >> 20));
        fmt::print("{} taps\n", findings.tapsMade);
    }
}

} // namespace kestrava::soak
