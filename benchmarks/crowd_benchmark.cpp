// How long an ordinary player waits for the server while others hold connections open and say nothing, or flood it:
// for an answer of the accounts while idle TCP connections from twenty addresses are kept open, for a sign-in or the
// account's data while many addresses ask to sign in with made-up e-mails, and for the rooms' welcome while one
// address attempts silent connections. An answer's time includes connecting and the handshake; each benchmark also
// runs without the crowd, for comparison.
#include "platform/realtime/link.h"
#include "repetitions.h"
#include "support/crowds.h"
#include "support/local_server.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>
#include <thread>

namespace kestrava {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int crowdAddresses = 20;
constexpr int answersTimed = 100;
constexpr int welcomesTimed = 20;
constexpr int signInsTimed = 10;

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

// The most memory that the process has held at once, in MB.
double peakResidentMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// A player with an account, as the game signs in.
class Player {
public:
    explicit Player(const LocalServer& server) : server(server) {
        nlohmann::json form{{"email", "aiko@example.org"}, {"password", "Plum-7"}, {"username", "Aiko"}};
        ask("POST", "/api/v1/auth/sign-up", form);
        form["token"] = server.latestCode("aiko@example.org").value();
        ask("POST", "/api/v1/account/confirm-email", form);
        signInForm = form.dump();
        bearer = nlohmann::json::parse(ask("POST", "/api/v1/auth/sign-in", form).body)
                     .at("result")
                     .at("accessToken")
                     .get<std::string>();
    }

    int signIn() const {
        return askHttps(server.accountsPort(), server.certificate(), "POST", "/api/v1/auth/sign-in", signInForm).status;
    }

    int readInfo() const {
        return askHttps(server.accountsPort(), server.certificate(), "GET", "/api/v1/account/info", {}, "127.0.0.1",
                        std::chrono::seconds(15), bearer)
            .status;
    }

private:
    HttpsAnswer ask(const char* method, const char* path, const nlohmann::json& form) const {
        return askHttps(server.accountsPort(), server.certificate(), method, path, form.dump());
    }

    const LocalServer& server;
    std::string signInForm;
    std::string bearer;
};

// Arguments: the flooding addresses, the connections of each, and 1 to time the account's data instead of a sign-in.
void playerUnderSignInFlood(benchmark::State& state) {
    raiseOpenFileLimit();
    const LocalServer server;
    const Player player(server);
    std::vector<std::string> addresses;
    for (int machine = 1; machine <= state.range(0); ++machine) addresses.push_back(fmt::format("127.0.2.{}", machine));
    std::optional<SignInFlood> flood;
    if (!addresses.empty()) {
        flood.emplace(addresses, server.accountsPort(), server.certificate(), static_cast<int>(state.range(1)));
        // The first is timed while the flood is still connecting.
        std::this_thread::sleep_for(1s);
    }
    const bool info = state.range(2) != 0;

    for ([[maybe_unused]] auto iteration : state) {
        std::vector<double> times;
        int failed = 0;
        for (int attempt = 0; attempt < signInsTimed; ++attempt) {
            const auto start = Clock::now();
            const int status = info ? player.readInfo() : player.signIn();
            times.push_back((Clock::now() - start) / 1.0ms);
            failed += status != 200;
        }
        report(state, std::move(times));
        state.counters["failed"] = failed;
        state.counters["peak_MB"] = peakResidentMegabytes(server.pid());
        if (flood) {
            // Hashed and found wrong, refused as too many wait, and not answered in time or not let in at all.
            auto answers = flood->answers();
            state.counters["flood_wrong"] = answers[400];
            state.counters["flood_busy"] = answers[503];
            state.counters["flood_unanswered"] = answers[0];
        }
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

BENCHMARK(playerUnderSignInFlood)
    ->ArgNames({"addresses", "connections", "info"})
    ->Args({0, 0, 0})
    ->Args({8, 32, 0})
    ->Args({20, 64, 0})
    ->Args({0, 0, 1})
    ->Args({4, 64, 1})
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
