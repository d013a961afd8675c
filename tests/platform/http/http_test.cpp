/*
 * Sends requests to scripted local servers over TLS and checks what arrives, what comes back and
 * how failures are reported. Replies settle while the test steps, so a test plays its answers
 * first, sends, and then steps until the reply is heard. The HTTP settings are shared by the
 * process, and the fixture sets them afresh for each test.
 */
#include "platform/http/http.h"
#include "support/local_server.h"
#include "support/network_test.h"
#include "support/scripted_server.h"

namespace kestrava {
namespace {

class HttpTest : public NetworkTest {
protected:
    HttpTest() { Http::settings() = {.trustedCertificate = server.certificate()}; }

    // Expects a failure that arrives later, never within send() itself, even for a request that is
    // refused locally. If the reply succeeded or failed otherwise, the status is -1, which matches
    // none of the expected ones.
    static HttpError failureOf(const HttpRequest& request) {
        const auto reply = Http::send(request);
        EXPECT_FALSE(reply.settled());
        EXPECT_TRUE(stepUntilHeard([&] { return reply.settled(); }));
        const auto* error = dynamic_cast<const HttpError*>(reply.failure().get());
        return error ? *error : HttpError("no failure", -1);
    }

    ScriptedServer server;
};

TEST_F(HttpTest, CarriesMethodHeadersAndBodyBothWays) {
    server.play({{201, "made"}});
    const auto reply = Http::send({server.url() + "a?b=1", "PUT", {{"Authorization", "Bearer t"}}, "{}", "text/plain"});
    ASSERT_TRUE(stepUntilHeard([&] { return reply.value(); }));
    EXPECT_EQ(*reply.value(), "made");
    const auto asked = server.requests().at(0);
    EXPECT_EQ(asked.method + " " + asked.target + " " + asked.authorization + " " + asked.body,
              "PUT /a?b=1 Bearer t {}");
}

TEST_F(HttpTest, AFailureCarriesItsStatusAndBody) {
    server.play({{400, "no"}});
    const HttpError error = failureOf({server.url()});
    EXPECT_EQ(error.status, 400);
    EXPECT_EQ(error.body, "no");
}

TEST_F(HttpTest, SendsNothingToAnUntrustedOrMisnamedServer) {
    const ScriptedServer other("example.org");
    EXPECT_STREQ(failureOf({other.url()}).what(), "The server's certificate is not trusted");
    // Now the certificate itself is trusted, but it is made out to example.org and not to the
    // address that is asked, so the refusal must stay.
    Http::settings().trustedCertificate = other.certificate();
    EXPECT_STREQ(failureOf({other.url()}).what(), "The server's certificate is not trusted");
    EXPECT_TRUE(other.requests().empty());
}

TEST_F(HttpTest, RefusesOtherProtocolsForgedHeadersAndEndlessReplies) {
    EXPECT_EQ(failureOf({"file://" + server.certificate()}).status, 0);
    // The line break in the value would otherwise start a header of its own.
    EXPECT_EQ(failureOf({server.url(), "GET", {{"Authorization", "a\r\nHost: b"}}}).status, 0);
    // Status 0 although the server answers 200: a reply that grows too long counts as no answer.
    server.play({{200, std::string(2'000'000, ' ')}});
    EXPECT_EQ(failureOf({server.url()}).status, 0);
}

TEST_F(HttpTest, GivesUpOnASilentServerAndOnADeadOne) {
    LocalServer silent;
    const HttpRequest request{"https://127.0.0.1:" + std::to_string(silent.accountsPort())};
    silent.setFrozen(true);
    // Short, so that waiting for the frozen server does not hold up the test.
    Http::settings().timeLimit = std::chrono::milliseconds(200);
    EXPECT_STREQ(failureOf(request).what(), "The server did not answer in time");
    silent.kill();
    // Takes back the short limit, so that the dead server is reported as unreachable rather than
    // as late.
    Http::settings() = {};
    EXPECT_STREQ(failureOf(request).what(), "The server cannot be reached");
}

} // namespace
} // namespace kestrava
