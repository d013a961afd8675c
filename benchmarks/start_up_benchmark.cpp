// From the launch of a fresh process to a main menu that has been drawn and has answered a tap.
#include "driver/child_game.h"
#include "driver/seeded_profile.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace kestrava {
namespace {

void launchToMenu(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const TemporaryFolder profile;
        for (int index = 0; index < state.range(0); ++index) {
            seedAccount(profile.path(),
                        {.AccountIndex = index, .ColorIndex = index % clanCount, .PlayerName = "Kenji"});
        }
        GameOptions options;
        options.dataFolder = profile.path();
        state.ResumeTiming();

        std::optional<ChildGame> game(options);
        game->screenshot("/dev/null"); // also pays for a PNG, which the game itself does not
        game->tap(state.range(0) == 0 ? "Play offline" : "Options");

        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(launchToMenu)
    ->ArgName("accounts")
    ->Arg(0)
    ->Arg(4)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrava
