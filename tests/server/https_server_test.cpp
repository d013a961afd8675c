// The HTTPS layer of the accounts, on a handler of the test's own: "/slow" stands for a request that hashes a password
// and is held until the test lets it end, anything else for a quick one.
#include "accounts/https_server.h"
#include "support/crowds.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

namespace kestrava::server {
namespace {

using namespace std::chrono_literals;

constexpr const char* flooder = "127.0.0.2";
constexpr const char* player = "127.0.0.3";

class HttpsServerTest : public testing::Test {
protected:
    void start(HttpsLimits limits) {
        server.emplace(
            files, "127.0.0.1", 0, limits,
            [this](const Inquiry& inquiry) {
                std::unique_lock lock(mutex);
                if (inquiry.path == "/slow") {
                    ++started;
                    gate.wait(lock, [this] { return permits > 0; });
                    --permits;
                }
                heard.push_back(inquiry);
                return Reply{200, R"({"seen": true})"};
            },
            [](int status) {
                return Reply{status, "{}"};
            },
            [](const Inquiry& inquiry) { return inquiry.path == "/slow"; });
    }

    void TearDown() override {
        letThrough(1'000'000);
        asked.clear();
        server.reset();
    }

    int ask(const char* path, const char* from) {
        return askHttps(server->port(), files.certificate, "GET", path, {}, from).status;
    }

    // Asked on a thread of its own; the answer is in `asked`.
    void askLater(const char* path, std::string from) {
        asked.push_back(std::async(std::launch::async, [this, path, from = std::move(from)] {
                            return askHttps(server->port(), files.certificate, "GET", path, {}, from).status;
                        }).share());
    }

    void letThrough(int count) {
        const std::lock_guard lock(mutex);
        permits += count;
        gate.notify_all();
    }

    // Slow requests that the handler has begun, and those that wait for a worker.
    bool reaches(int begun, std::size_t waiting) {
        for (const auto deadline = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < deadline;
             std::this_thread::sleep_for(5ms)) {
            const std::lock_guard lock(mutex);
            if (started == begun && server->slowWaiting() == waiting) return true;
        }
        return false;
    }

    // The addresses of the slow requests served, in order.
    std::vector<std::string> servedSlowly() {
        const std::lock_guard lock(mutex);
        std::vector<std::string> from;
        for (const Inquiry& inquiry : heard) {
            if (inquiry.path == "/slow") from.push_back(inquiry.from);
        }
        return from;
    }

    TemporaryFolder folder;
    CertificateFiles files = ownCertificate(folder.path(), {"localhost"});
    std::mutex mutex;
    std::condition_variable gate;
    int permits = 0;
    int started = 0;
    std::vector<Inquiry> heard;
    std::vector<std::shared_future<int>> asked;
    std::optional<HttpsServer> server;
};

TEST_F(HttpsServerTest, HandsOnWhatWasAskedAndByWhom) {
    start({});
    const auto answer = askHttps(server->port(), files.certificate, "PUT", "/api/clans/clan?userid=4%32&empty&a+b=c",
                                 "{}", "127.0.0.3");
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, R"({"seen": true})");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].method, "PUT");
    EXPECT_EQ(heard[0].path, "/api/clans/clan");
    EXPECT_EQ(heard[0].query, (std::map<std::string, std::string>{{"a b", "c"}, {"empty", ""}, {"userid", "42"}}));
    EXPECT_EQ(heard[0].body, "{}");
    EXPECT_EQ(heard[0].from, "127.0.0.3");
}

TEST_F(HttpsServerTest, ClosesAConnectionThatHasSaidNothingInTime) {
    start({.requestTime = 300ms});
    IdleConnections idle("127.0.0.2", server->port(), 3);
    EXPECT_EQ(idle.open(), 3);
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;
         idle.open() > 0 && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(idle.open(), 0);
    EXPECT_EQ(ask("/", "127.0.0.2"), 200);
}

TEST_F(HttpsServerTest, AQuickRequestIsAnsweredWhileEveryWorkerIsSlow) {
    start({.slowWorkers = 2});
    for (int count = 0; count < 6; ++count) askLater("/slow", flooder);
    ASSERT_TRUE(reaches(2, 4));
    // Also from the address whose slow requests fill the workers.
    EXPECT_EQ(ask("/api/v1/account/info", player), 200);
    EXPECT_EQ(ask("/api/v1/account/info", flooder), 200);
    EXPECT_TRUE(reaches(2, 4));
    letThrough(6);
    for (auto& answer : asked) EXPECT_EQ(answer.get(), 200);
}

TEST_F(HttpsServerTest, AnotherAddressIsServedBeforeAFloodDrains) {
    start({.slowWorkers = 1});
    for (int count = 0; count < 5; ++count) askLater("/slow", flooder);
    ASSERT_TRUE(reaches(1, 4));
    askLater("/slow", player);
    ASSERT_TRUE(reaches(1, 5));
    letThrough(6);
    for (auto& answer : asked) EXPECT_EQ(answer.get(), 200);

    // In the order of arrival it would be last; in turns it follows the first of the flood's waiting ones.
    const auto order = servedSlowly();
    ASSERT_EQ(order.size(), 6u);
    EXPECT_EQ(std::ranges::find(order, player) - order.begin(), 2) << fmt::format("{}", fmt::join(order, " "));
}

TEST_F(HttpsServerTest, WaitingIsBoundedByAddressAndInAll) {
    start({.slowWorkers = 1, .slowWaitingPerAddress = 2, .slowWaiting = 3});
    for (int count = 0; count < 3; ++count) askLater("/slow", flooder);
    ASSERT_TRUE(reaches(1, 2));
    // Refused at once, while the worker is still busy.
    EXPECT_EQ(ask("/slow", flooder), 503);

    askLater("/slow", "127.0.0.4");
    ASSERT_TRUE(reaches(1, 3));
    // All may wait who may: one more address takes the flood's newest place, as the flood has the most waiting...
    askLater("/slow", player);
    const auto refusedFromFlood = [&] {
        return std::ranges::count_if(asked, [](const std::shared_future<int>& answer) {
            return answer.wait_for(0s) == std::future_status::ready && answer.get() == 503;
        });
    };
    for (const auto deadline = std::chrono::steady_clock::now() + 20s;
         refusedFromFlood() == 0 && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(reaches(1, 3));
    // ...but once every address waits with one, a newcomer has its answer at once.
    EXPECT_EQ(ask("/slow", "127.0.0.5"), 503);

    letThrough(4);
    EXPECT_EQ(refusedFromFlood(), 1);
    // The flood's first was under way and its second kept its place, as did the other two addresses.
    for (const auto& answer : asked) EXPECT_NE(answer.get(), 0);
    EXPECT_EQ(asked[3].get(), 200);
    EXPECT_EQ(asked[4].get(), 200);
    EXPECT_EQ(servedSlowly().size(), 4u);
}

} // namespace
} // namespace kestrava::server
