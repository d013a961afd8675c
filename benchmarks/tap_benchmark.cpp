// What one look under the pointer costs in a full battle at 1280 by 720, from the first view: the ray against every
// figure's posed mesh, as after each frame drawn, and before any frame is drawn, when every level of detail is tried.
// The pointer is looked under once a frame while it moves.
#include "driver/battle.h"
#include "driver/local_game.h"
#include "platform/ui/interface.h"

#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace kestrava {
namespace {

// A grid over the board, whose pixels land on figures, squares and the scenery around.
std::vector<vec2> boardPixels() {
    std::vector<vec2> pixels;
    for (float y = 150; y < 640; y += 14)
        for (float x = 160; x < 1120; x += 14) pixels.emplace_back(x, 720 - y);
    return pixels;
}

void lookUnderThePointer(benchmark::State& state, bool drawn) {
    const TemporaryFolder folder;
    GameOptions options;
    options.dataFolder = folder.path();
    options.windowSize = glm::ivec2(1280, 720);
    std::optional<LocalGame> game;
    game.emplace(options, openBattle(SceneName::GameBeach));
    beginBattle(*game, "Two players");
    if (drawn) game->drawFrame();

    const std::vector<vec2> pixels = boardPixels();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Interface::objectAt(pixels[next]));
        next = (next + 1) % pixels.size();
    }
}

BENCHMARK_CAPTURE(lookUnderThePointer, afterAFrame, true)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK_CAPTURE(lookUnderThePointer, beforeAnyFrame, false)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace
} // namespace kestrava
