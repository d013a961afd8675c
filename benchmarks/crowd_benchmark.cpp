// How long an ordinary player waits for the server while others hold connections open and say nothing: for an answer
// of the accounts while idle TCP connections from twenty addresses are kept open, and for the rooms' welcome while one
// address attempts silent connections. An answer's time includes connecting and the handshake; each benchmark also
// runs without the crowd, for comparison.
#include "platform/realtime/link.h"
#include "repetitions.h"
#include "support/crowds.h"
#include "support/local_server.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace kestrava {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int crowdAddresses = 20;
constexpr int answersTimed = 100;
constexpr int welcomesTimed = 20;

// The first is counted apart, as it may come while the server is still taking the crowd in.
void report(benchmark::State& state, std::vector<double> times) {
    state.counters["first_ms"] = times.front();
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
}

void answerUnderIdleConnections(benchmark::State& state) {
    raiseOpenFileLimit();
    const LocalServer server;
    std::vector<std::unique_ptr<IdleConnections>> crowd;
    for (int machine = 1; machine <= crowdAddresses; ++machine)
        crowd.push_back(std::make_unique<IdleConnections>(fmt::format("127.0.1.{}", machine), server.accountsPort(),
                                                          static_cast<int>(state.range(0)) / crowdAddresses));
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<double> times;
        int reopened = 0;
        for (int request = 0; request < answersTimed; ++request) {
            // The crowd stays whole: the server closes an idle connection after a while.
            for (const auto& idle : crowd) reopened += idle->reopenClosed();
            const auto start = Clock::now();
            const int status =
                askHttps(server.accountsPort(), server.certificate(), "GET", "/api/v1/account/info").status;
            times.push_back((Clock::now() - start) / 1.0ms);
            if (status != 401) state.SkipWithError("a request went unanswered");
        }
        report(state, std::move(times));
        state.counters["reopened"] = reopened;
    }
}

void welcomeUnderFlood(benchmark::State& state) {
    const LocalServer server;
    std::optional<SilentPeers> flood;
    if (state.range(0) > 0) flood.emplace("127.0.0.2", server.roomsPort(), static_cast<int>(state.range(0)));
    const auto keepFlooding = [&] {
        if (flood) flood->serviceFor(0ms);
    };
    for (const auto end = Clock::now() + 1s; Clock::now() < end;) keepFlooding();

    for ([[maybe_unused]] auto iteration : state) {
        std::vector<double> times;
        for (int player = 0; player < welcomesTimed; ++player) {
            const auto start = Clock::now();
            Link link({.port = server.roomsPort(), .region = "eu"});
            bool welcomed = false;
            for (const auto deadline = start + 30s; !welcomed && Clock::now() < deadline; keepFlooding()) {
                const auto notice = link.receive();
                welcomed = notice && std::holds_alternative<wire::Welcome>(*notice);
            }
            times.push_back((Clock::now() - start) / 1.0ms);
            if (!welcomed) state.SkipWithError("a player was never welcomed");
        }
        report(state, std::move(times));
        state.counters["flood_connected"] = flood ? flood->connected() : 0;
    }
}

BENCHMARK(answerUnderIdleConnections)
    ->ArgName("idle")
    ->Arg(0)
    ->Arg(1000)
    ->Iterations(1)
    ->Repetitions(repetitions(3))
    ->Unit(benchmark::kMillisecond);

BENCHMARK(welcomeUnderFlood)
    ->ArgName("silent")
    ->Arg(0)
    ->Arg(4000)
    ->Iterations(1)
    ->Repetitions(repetitions(3))
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrava
