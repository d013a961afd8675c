// The real server program, spoken to over HTTPS.
#include "accounts/certificate.h"
#include "platform/http/http.h"
#include "platform/storage/files.h"
#include "support/crowds.h"
#include "support/local_server.h"
#include "support/network_test.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace kestrava {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr const char* stranger = "127.0.0.2";

class RestHostTest : public NetworkTest {
protected:
    struct Answer {
        int status;
        json body;
    };

    RestHostTest() { Http::settings().trustedCertificate = server.certificate(); }

    Answer ask(const char* method, const std::string& path, std::optional<std::string> body,
               std::map<std::string, std::string> headers = {}) {
        const auto url = "https://localhost:" + std::to_string(server.accountsPort()) + "/api/" + path;
        const auto reply = Http::send({url, method, std::move(headers), std::move(body), "application/json"});
        EXPECT_TRUE(stepUntilHeard([&] { return reply.settled(); }));
        if (reply.value()) return {200, json::parse(*reply.value())};
        const auto& error = dynamic_cast<const HttpError&>(*reply.failure());
        const json envelope = json::parse(error.body);
        EXPECT_EQ(envelope.at("success"), false);
        EXPECT_NE(envelope.at("message"), "");
        return {error.status, envelope};
    }

    // Returns the new user's headers.
    std::map<std::string, std::string> enrol(const std::string& email) {
        json form{{"email", email}, {"password", "Plum-7"}, {"username", "Aiko"}};
        ask("POST", "v1/auth/sign-up", form.dump());
        form["token"] = server.latestCode(email).value();
        ask("POST", "v1/account/confirm-email", form.dump());
        const json result = ask("POST", "v1/auth/sign-in", form.dump()).body.at("result");
        return {{"Authorization", "Bearer " + result.at("accessToken").get<std::string>()}};
    }

    // Without the game's client, from another address, and waited for.
    int askFrom(const char* from, const char* method, const std::string& path, const json& body) {
        return askHttps(server.accountsPort(), server.certificate(), method, "/api/" + path, body.dump(), from).status;
    }

    LocalServer server;
};

TEST_F(RestHostTest, AStrangerCannotLockAPlayerOut) {
    const json aiko{{"email", "aiko@example.org"}, {"password", "Plum-7"}, {"username", "Aiko"}};
    json mallory = aiko;
    mallory["password"] = "Mallory-1";
    ASSERT_EQ(askFrom(stranger, "POST", "v1/auth/sign-up", mallory), 200);
    for (int renewal = 0; renewal < 4; ++renewal) askFrom(stranger, "POST", "v1/auth/sign-up", mallory);
    EXPECT_EQ(askFrom(stranger, "POST", "v1/auth/sign-up", mallory), 429);

    // Her sign-up waits beside the stranger's, and her code, whatever the stranger guesses, confirms her password.
    EXPECT_EQ(ask("POST", "v1/auth/sign-up", aiko.dump()).status, 200);
    json guess = {{"email", "aiko@example.org"}, {"token", "000000"}};
    for (int count = 0; count < 5; ++count) askFrom(stranger, "POST", "v1/account/confirm-email", guess);
    EXPECT_EQ(askFrom(stranger, "POST", "v1/account/confirm-email", guess), 429);
    json confirmation = guess;
    confirmation["token"] = server.latestCode("aiko@example.org").value();
    EXPECT_EQ(ask("POST", "v1/account/confirm-email", confirmation.dump()).status, 200);

    for (int count = 0; count < 6; ++count) askFrom(stranger, "POST", "v1/auth/sign-in", mallory);
    EXPECT_EQ(askFrom(stranger, "POST", "v1/auth/sign-in", mallory), 429);
    EXPECT_EQ(ask("POST", "v1/auth/sign-in", aiko.dump()).status, 200);
}

// Each idle connection would once have held one of a few threads until it timed out.
TEST_F(RestHostTest, KeepsAnsweringWhileAThousandConnectionsSayNothing) {
    raiseOpenFileLimit();
    std::vector<std::unique_ptr<IdleConnections>> crowd;
    for (int machine = 1; machine <= 20; ++machine)
        crowd.push_back(
            std::make_unique<IdleConnections>(fmt::format("127.0.1.{}", machine), server.accountsPort(), 50));
    for (int request = 0; request < 10; ++request)
        EXPECT_EQ(askHttps(server.accountsPort(), server.certificate(), "GET", "/api/v1/account/info").status, 401);
    int open = 0;
    for (const auto& idle : crowd) open += idle->open();
    EXPECT_EQ(open, 1000);
}

TEST_F(RestHostTest, OneAddressHoldsNoMoreThanItsShareOfConnections) {
    IdleConnections idle(stranger, server.accountsPort(), 100);
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;
         idle.open() > 64 && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(idle.open(), 64);
    EXPECT_EQ(askHttps(server.accountsPort(), server.certificate(), "GET", "/api/v1/account/info", {}, stranger).status,
              0);
    EXPECT_EQ(ask("GET", "v1/account/info", {}).status, 401);
}

// Each sign-in of the flood is for an e-mail that has no account, and costs a password hash all the same.
TEST_F(RestHostTest, AFloodOfSignInsFromOneAddressKeepsNobodyElseOut) {
    const auto aiko = enrol("aiko@example.org");
    const SignInFlood flood({stranger}, server.accountsPort(), server.certificate(), 32);
    // What the flood asks beyond what may wait is refused at once, with a reason that the game shows; so is a sign-up,
    // which hashes too.
    const auto busyAnswer = [&](const std::string& path, const char* fields) {
        HttpsAnswer answer;
        for (int attempt = 0; answer.status != 503 && attempt < 200; ++attempt) {
            const std::string body = fmt::format(fmt::runtime(fields), attempt);
            answer = askHttps(server.accountsPort(), server.certificate(), "POST", path, body, stranger);
        }
        return answer;
    };
    const HttpsAnswer refused =
        busyAnswer("/api/v1/auth/sign-in", R"({{"email": "nobody{}@example.org", "password": "Guess-1"}})");
    ASSERT_EQ(refused.status, 503);
    const json envelope = json::parse(refused.body);
    EXPECT_EQ(envelope.at("success"), false);
    EXPECT_EQ(envelope.at("message"), "The server is busy. Please try again in a moment");
    EXPECT_EQ(busyAnswer("/api/v1/auth/sign-up",
                         R"({{"email": "new{}@example.org", "password": "Guess-1", "username": "Mallory"}})")
                  .status,
              503);

    // The account's data passes the flood by, and a sign-in from elsewhere takes its turn beside it.
    EXPECT_EQ(ask("GET", "v1/account/info", {}, aiko).status, 200);
    const json form{{"email", "aiko@example.org"}, {"password", "Plum-7"}};
    EXPECT_EQ(ask("POST", "v1/auth/sign-in", form.dump()).status, 200);
    EXPECT_GT(flood.answers()[400], 0);
}

TEST_F(RestHostTest, AClanRecordIsOpenOnlyToItsOwnUser) {
    const auto aiko = enrol("aiko@example.org");
    const auto goro = enrol("goro@example.org");
    const std::string choice = R"({"userId": "1", "clan": "2"})";
    EXPECT_EQ(ask("GET", "clans/clan?userid=1", {}, aiko).status, 404);
    EXPECT_EQ(ask("POST", "clans/clan", choice, aiko).status, 200);

    EXPECT_EQ(ask("GET", "clans/clan?userid=1", {}).status, 401);
    EXPECT_EQ(ask("GET", "clans/clan?userid=1", {}, goro).status, 403);
    EXPECT_EQ(ask("PUT", "clans/clan", R"({"id": 2, "userId": "1", "clan": "0"})", goro).status, 403);
    EXPECT_EQ(ask("PUT", "clans/clan", R"({"id": 1, "userId": "2", "clan": "0"})", goro).status, 200);
    EXPECT_EQ(ask("PUT", "clans/clan", R"({"id": 1, "userId": "1", "clan": "3"})", aiko).status, 400);
    EXPECT_EQ(ask("GET", "clans/clan?userid=1", {}, aiko).body, (json{{"id", 1}, {"userId", "1"}, {"clan", "2"}}));
}

TEST_F(RestHostTest, AccountsTokensAndTheCertificateOutliveAKill) {
    const auto aiko = enrol("aiko@example.org");
    const auto certificate = readWholeFile(server.certificate());
    server.restart();
    EXPECT_EQ(readWholeFile(server.certificate()), certificate);
    EXPECT_EQ(ask("GET", "v1/account/info", {}, aiko).body.at("result").at("email"), "aiko@example.org");

    using std::filesystem::perms;
    for (const char* name : {"/key.pem", "/accounts.sqlite"})
        EXPECT_EQ(std::filesystem::status(server.dataFolder() + name).permissions(),
                  perms::owner_read | perms::owner_write);
}

TEST_F(RestHostTest, EveryMalformedRequestIsRefusedInTheEnvelope) {
    for (const std::string& body :
         {std::string(), std::string("{"), std::string("[]"), std::string("null"),
          std::string(R"({"email": 1, "password": {}})"), std::string("{\"email\": \"\xFF\"}"), std::string(4000, '[')})
        EXPECT_EQ(ask("POST", "v1/auth/sign-in", body).status, 400) << body;
    EXPECT_EQ(ask("POST", "v1/auth/sign-in", std::string(100'000, ' ')).status, 413);
    EXPECT_EQ(ask("GET", "v1/account/info", {}, {{"Content-Encoding", "gzip"}}).status, 411);
    EXPECT_EQ(ask("GET", "v1/nothing", {}).status, 404);
}

TEST_F(RestHostTest, ServesAGivenCertificate) {
    const auto given = server::ownCertificate(dataFolder.path(), {"localhost"});
    server.restart({"--certificate", given.certificate, "--key", given.key});
    Http::settings().trustedCertificate = given.certificate;
    EXPECT_EQ(ask("GET", "v1/account/info", {}).status, 401);
}

TEST_F(RestHostTest, ASecondServerDoesNotShareThePort) {
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kestrava_server");
    EXPECT_EQ(WEXITSTATUS(std::system(("timeout 60 '" + command + "' --rooms-port 0 --data " + dataFolder.path() +
                                       " --accounts-port " + std::to_string(server.accountsPort()))
                                          .c_str())),
              EXIT_FAILURE);
}

} // namespace
} // namespace kestrava
