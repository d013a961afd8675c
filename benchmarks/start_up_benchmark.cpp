// From the launch of a fresh process to a main menu that has been drawn and has answered a tap; and, to tell the
// game's own work from that of drawing the first frame, to a menu that is built and answers but is not yet drawn.
// The drawn frame is read back, which waits until every pixel is painted, and its colours are counted to see that it
// holds the menu; it is not saved, since a player waits for no picture file.
#include "driver/child_game.h"
#include "driver/seeded_profile.h"
#include "repetitions.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <optional>
#include <string>

namespace kestrava {
namespace {

// The menu holds over a thousand; its landscape or its panels alone, a few hundred; a blank frame, one.
constexpr int leastColours = 900;

void launch(benchmark::State& state, bool drawn) {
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
        const int colours = drawn ? std::stoi(game->command("frame")) : leastColours;
        game->tap(state.range(0) == 0 ? "Play offline" : "Options");

        if (colours < leastColours) {
            state.SkipWithError(fmt::format("the menu was not drawn: the frame has {} colours", colours).c_str());
            break;
        }
        if (drawn) state.counters["colours"] = colours;

        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}

void launchToMenu(benchmark::State& state) {
    launch(state, true);
}

void launchToBuiltMenu(benchmark::State& state) {
    launch(state, false);
}

// Each launch is a new process, with no accounts and with four.
void byLaunch(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("accounts")->Arg(0)->Arg(4)->Iterations(1)->Repetitions(repetitions(9));
    benchmark->ReportAggregatesOnly()->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(launchToBuiltMenu)->Apply(byLaunch);
BENCHMARK(launchToMenu)->Apply(byLaunch);

} // namespace
} // namespace kestrava
