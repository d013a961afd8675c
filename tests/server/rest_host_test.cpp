// The real server program, spoken to over HTTPS.
#include "accounts/certificate.h"
#include "platform/http/http.h"
#include "platform/storage/files.h"
#include "support/local_server.h"
#include "support/network_test.h"

#include <nlohmann/json.hpp>

namespace kestrava {
namespace {

using nlohmann::json;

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

    LocalServer server;
};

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
