// Kills the game at a random moment while it saves its options, then checks that the profile is whole: every file
// reads, none had to be set aside, and the account is still there.
#include "soak.h"

#include "driver/child_game.h"
#include "driver/menu.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace kestrava::soak {
namespace {

namespace fs = std::filesystem;

// Each changes a setting, which the game saves at the end of that frame.
constexpr std::array changes{"tap Overall@0.3,0.5", "tap Overall@0.8,0.5", "tap Music@0.2,0.5",
                             "tap Music@0.9,0.5",   "tap Effects@0.5,0.5", "tap Sound"};

std::string damageIn(const fs::path& folder) {
    std::string damage;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged") != std::string::npos) {
            damage += " " + name + " was set aside";
            continue;
        }
        if (name.find('.') != std::string::npos && !name.ends_with(".json")) continue; // drafts being written
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        if (!nlohmann::json::accept(text.str())) damage += " " + name + " does not read";
    }
    return damage;
}

} // namespace

void killWhileSaving(const Plan& plan, Findings& findings) {
    GameOptions options;
    options.dataFolder = (plan.folder / "kills").string();
    options.seed = plan.seed;
    Chance chance(plan.seed + 2);
    {
        ChildGame first(options);
        first.tap("Play offline");
        makeAccount(first, "Soak");
    }
    for (int kill = 1; kill <= plan.kills; ++kill) {
        try {
            ChildGame child(options);
            if (!child.sees("Soak")) throw GameError("the account is gone");
            child.tap("Options");
            for (int change = 0; change < 8; ++change) child.post(chance.pick(changes));
            std::this_thread::sleep_for(std::chrono::microseconds(chance.below(400'000)));
            child.kill();
            ++findings.killsMade;
            if (const std::string damage = damageIn(options.dataFolder); !damage.empty())
                throw GameError("the profile is damaged:" + damage);
        } catch (const GameError& error) {
            findings.fault(fmt::format("kill {}: {}", kill, error.what()));
            return; // the profile is not what the next kill expects
        }
        if (kill % 20 == 0) fmt::print("{} kills\n", kill);
    }
}

} // namespace kestrava::soak
