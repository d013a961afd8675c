// The accounts' memory under floods of requests that each name a new e-mail address, sent over kept-alive
// connections from ever new loopback addresses: reset codes, guesses at codes and sign-ins. Reports the requests
// made, how many of them were answered at all, and the server's resident memory before, at its peak and after.
#include "accounts/account_service.h"
#include "accounts/rejection.h"
#include "support/local_server.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace kestrava {
namespace {

using namespace std::chrono_literals;

constexpr int senders = 6;

// This process's own memory, or the server's.
double statusMegabytes(pid_t process, const std::string& key);

// The server that this process started.
pid_t serverProcess() {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string pid, name, state;
        pid_t parent = 0;
        if (stat >> pid >> name >> state >> parent && parent == getpid() && name == "(kestrava_server)")
            return std::stoi(pid);
    }
    return 0;
}

// A line of /proc/PID/status in megabytes, as "VmHWM".
double statusMegabytes(pid_t process, const std::string& key) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024;
    return 0;
}

std::size_t discard(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

struct Tally {
    std::atomic<long> sent{0};
    std::atomic<long> answered{0};
};

// `requestsPerAddress` go on one connection before the sender moves to a new address.
void send(const LocalServer& server, const std::string& path, const std::string& bodyPattern, int sender,
          long requestsPerAddress, std::chrono::steady_clock::time_point end, Tally& tally) {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all);
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> resolved(
        curl_slist_append(nullptr, fmt::format("localhost:{}:127.0.0.1", server.accountsPort()).c_str()),
        curl_slist_free_all);
    const std::string url = fmt::format("https://localhost:{}{}", server.accountsPort(), path);
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_RESOLVE, resolved.get());
    curl_easy_setopt(curl.get(), CURLOPT_CAINFO, server.certificate().c_str());
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, 15'000L);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, discard);

    std::string interface;
    std::string body;
    for (long request = 0; std::chrono::steady_clock::now() < end; ++request) {
        const bool newAddress = request % requestsPerAddress == 0;
        if (newAddress) {
            const long address = request / requestsPerAddress;
            interface = fmt::format("host!127.{}.{}.{}", 10 + sender, address / 250 % 250, address % 250 + 1);
            curl_easy_setopt(curl.get(), CURLOPT_INTERFACE, interface.c_str());
        }
        curl_easy_setopt(curl.get(), CURLOPT_FRESH_CONNECT, newAddress ? 1L : 0L);
        body = fmt::format(fmt::runtime(bodyPattern), fmt::format("made-up-{}-{}@example.org", sender, request));
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        long status = 0;
        if (curl_easy_perform(curl.get()) == CURLE_OK) curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
        ++tally.sent;
        if (status != 0) ++tally.answered;
    }
}

void flood(benchmark::State& state, const std::string& path, const std::string& bodyPattern) {
    const LocalServer server;
    const pid_t process = serverProcess();
    if (process == 0) state.SkipWithError("the server's process was not found");
    const double before = statusMegabytes(process, "VmRSS");
    for ([[maybe_unused]] auto iteration : state) {
        Tally tally;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(state.range(0));
        std::vector<std::jthread> threads;
        for (int sender = 0; sender < senders; ++sender)
            threads.emplace_back([&, sender] { send(server, path, bodyPattern, sender, state.range(1), end, tally); });
        threads.clear();
        state.counters["requests"] = static_cast<double>(tally.sent);
        state.counters["answered"] = static_cast<double>(tally.answered);
        state.counters["per_second"] = static_cast<double>(tally.sent) / static_cast<double>(state.range(0));
    }
    state.counters["start_MB"] = before;
    state.counters["peak_MB"] = statusMegabytes(process, "VmHWM");
    state.counters["end_MB"] = statusMegabytes(process, "VmRSS");
}

void resetFlood(benchmark::State& state) {
    flood(state, "/api/v1/auth/forgot-password", R"({{"email": "{}"}})");
}

void guessFlood(benchmark::State& state) {
    flood(state, "/api/v1/account/confirm-email", R"({{"email": "{}", "token": "ABCDEF"}})");
}

void signInFlood(benchmark::State& state) {
    flood(state, "/api/v1/auth/sign-in", R"({{"email": "{}", "password": "Guess-1234"}})");
}

// Five requests from an address all pass its own bound, and so reach the records kept for each mailbox.
// The issue's count of reset requests, each for a new e-mail, 5 from each address, straight into the service: what
// its records cost without the connections' share.
void resetRecords(benchmark::State& state) {
    TemporaryFolder folder;
    server::AccountService accounts(
        folder.path() + "/accounts", {}, [](const server::Letter&) {},
        [] { return server::WallTime(std::chrono::hours(1000)); });
    const double before = statusMegabytes(getpid(), "VmRSS");
    long refused = 0;
    for ([[maybe_unused]] auto iteration : state)
        for (long request = 0; request < state.range(0); ++request) {
            const long address = request / 5;
            try {
                accounts.sendResetCode(
                    fmt::format("made-up-{}@example.org", request),
                    fmt::format("127.{}.{}.{}", address / 62'500 % 250, address / 250 % 250, address % 250 + 1));
            } catch (const server::Rejection&) {
                ++refused;
            }
        }
    state.counters["refused"] = static_cast<double>(refused);
    state.counters["grown_MB"] = statusMegabytes(getpid(), "VmRSS") - before;
}

BENCHMARK(resetRecords)->ArgName("requests")->Arg(4'200'000)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK(resetFlood)
    ->ArgNames({"seconds", "per_address"})
    ->Args({60, 5})
    ->Args({60, 50})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(guessFlood)->ArgNames({"seconds", "per_address"})->Args({60, 5})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(signInFlood)->ArgNames({"seconds", "per_address"})->Args({30, 5})->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace kestrava
