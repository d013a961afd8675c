// The engine's thinking time, how soon it gives up when cancelled, and the speed of the rules.

#include "chess/board.h"
#include "chess/engine.h"
#include "chess/game_script.h"
#include "repetitions.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace kestrava {
namespace {

const std::string middleGames[] = {
    "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 e1g1 f8e7 f1e1 b7b5 a4b3 d7d6 c2c3 e8g8 h2h3 c6a5 b3c2 c7c5 d2d4 d8c7",
    "d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 c1g5 f8e7 e2e3 e8g8 g1f3 b8d7 a1c1 c7c6 f1d3 d5c4 d3c4 f6d5 g5e7 d8e7",
    "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 g7g6 c1e3 f8g7 f2f3 e8g8 d1d2 b8c6 f1c4 c8d7 e1c1",
};

void searchAtDepth4(benchmark::State& state) {
    const BoardPtr board = boardAfter(middleGames[state.range(0)]);
    for (auto _ : state) cgEngine(4, 4).makeMove(board, board->WhiteTurnToMove(), {});
    state.SetItemsProcessed(board->moveCount);
}

void cancelSearch(benchmark::State& state) {
    const BoardPtr board = boardAfter(middleGames[0]);
    for (auto _ : state) {
        std::jthread worker([&](std::stop_token stop) { cgEngine(12, 12).makeMove(board, true, {}, {}, stop); });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto requested = std::chrono::steady_clock::now();
        worker.request_stop();
        worker.join();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - requested).count());
    }
}

void countLeavesAtDepth4(benchmark::State& state) {
    cgBoard board;
    for (auto _ : state) benchmark::DoNotOptimize(perft(board, 4));
}

void reportMedians(benchmark::internal::Benchmark* measured) {
    measured->Unit(benchmark::kMillisecond)->Repetitions(repetitions(5))->ReportAggregatesOnly();
}

BENCHMARK(searchAtDepth4)->DenseRange(0, std::size(middleGames) - 1)->Apply(reportMedians);
BENCHMARK(cancelSearch)->UseManualTime()->Iterations(10)->Apply(reportMedians);
BENCHMARK(countLeavesAtDepth4)->Apply(reportMedians);

} // namespace
} // namespace kestrava
