// The HTTPS layer of the accounts, on a handler of the test's own.
#include "accounts/https_server.h"
#include "support/crowds.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace kestrava::server {
namespace {

using namespace std::chrono_literals;

class HttpsServerTest : public testing::Test {
protected:
    HttpsServer start(HttpsLimits limits) {
        return {files,
                "127.0.0.1",
                0,
                limits,
                [this](const Inquiry& inquiry) {
                    const std::lock_guard lock(mutex);
                    heard.push_back(inquiry);
                    return Reply{200, R"({"seen": true})"};
                },
                [](int status) {
                    return Reply{status, "{}"};
                }};
    }

    TemporaryFolder folder;
    CertificateFiles files = ownCertificate(folder.path(), {"localhost"});
    std::mutex mutex;
    std::vector<Inquiry> heard;
};

TEST_F(HttpsServerTest, HandsOnWhatWasAskedAndByWhom) {
    const HttpsServer server = start({});
    const auto answer =
        askHttps(server.port(), files.certificate, "PUT", "/api/clans/clan?userid=4%32&empty&a+b=c", "{}", "127.0.0.3");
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
    const HttpsServer server = start({.requestTime = 300ms});
    IdleConnections idle("127.0.0.2", server.port(), 3);
    EXPECT_EQ(idle.open(), 3);
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;
         idle.open() > 0 && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(idle.open(), 0);
    EXPECT_EQ(askHttps(server.port(), files.certificate, "GET", "/", {}, "127.0.0.2").status, 200);
}

} // namespace
} // namespace kestrava::server
