/*
 * Sends the account and clan calls to a server that plays prepared replies, and in one long test
 * to the real one. `start` turns an operation into a promise, `succeeds` steps the game until that
 * promise has settled, and `asked` shows which calls the server received and with which token. The
 * token pair and the player's data are static, so a test first stores the values it wants to see
 * kept or replaced. Toasts are collected on the way, for a failure is judged by what the player
 * reads.
 */
#include "backend/error_controller_ui.h"
#include "backend/operations.h"
#include "backend/token_manager.h"
#include "platform/core/log.h"
#include "player/player_data.h"
#include "scenes/toasts.h"
#include "support/local_server.h"
#include "support/network_test.h"
#include "support/scripted_server.h"

#include <gmock/gmock.h>

#include <future>

namespace kestrava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;
using Reply = ScriptedServer::Reply;

const Reply unauthorized{401, R"({"message": "Session over"})"};
// The pair that a refresh hands out. An a2 in a later request shows that the fresh token is in
// use.
const Reply freshPair{200, R"({"success": true, "result": {"accessToken": "a2", "refreshToken": "r2"}})"};
const Reply accountInfo{200, R"({"success": true, "result": {"id": 7, "username": "Aiko"}})"};

class OperationsTest : public NetworkTest {
protected:
    OperationsTest() {
        talkTo(scripted);
        // Every toast is recorded and must be red, so a toast in another colour fails whichever
        // test caused it.
        buildToasts()->asked.add([this](const std::string& text, ErrorColor color) {
            EXPECT_EQ(color, ErrorColor::Red);
            toasts.push_back(text);
        });
        step();
    }

    static void talkTo(const auto& server) {
        // The server brings its own certificate, which the client has to trust before it can
        // connect.
        ApiConfig config{.trustedCertificate = server.certificate()};
        config.pointAt(server.address());
        ApiContext::use(config);
    }

    // Resolves with true on success.
    template <class Operation, class... Request>
    static Promise<bool> start(Request... request) {
        // The callbacks hold copies of the promise, which settle the one returned. No owner of the
        // operation is kept here after Execute, so whatever the reply still needs must be held by
        // the operation itself or its callbacks.
        Promise<bool> outcome;
        std::make_shared<Operation>(request...)
            ->Execute([outcome](const auto&) { outcome.resolve(true); }, outcome.rejecter());
        return outcome;
    }

    template <class T>
    static bool succeeds(const Promise<T>& outcome) {
        EXPECT_TRUE(stepUntilHeard([&] { return outcome.settled(); }));
        return outcome.value();
    }

    Texts asked() const {
        Texts lines;
        for (const auto& request : scripted.requests())
            lines.push_back(request.target.substr(request.target.rfind('/') + 1) + " " + request.authorization);
        return lines;
    }

    ScriptedServer scripted;
    Texts toasts;
};

TEST_F(OperationsTest, AFailedPostAlwaysTellsThePlayerSomethingAndAFailedGetNothing) {
    // A list of errors goes before a single message, which is used when the list is missing or
    // empty. Names of members must match in case in a reply with status 200, but not in one with
    // an error status. The body of 200,000 nested brackets would exhaust the stack of a reader
    // that calls itself for each level.
    const std::pair<Reply, Texts> cases[] = {
        {{200, R"({"errors": [{"message": "One"}, {"message": "Two"}], "message": "Not this"})"}, {"One", "Two"}},
        {{200, R"({"success": false, "errors": [], "message": "No", "result": {}})"}, {"No"}},
        {{200, R"({"success": true, "result": null})"}, {"Unknown error"}},
        {{200, R"({"Success": true, "Result": {}})"}, {"Unknown error"}},
        {{200, R"({"success": "yes", "errors": 5, "message": []})"}, {"Unknown error"}},
        {{200, ""}, {"Unknown error"}},
        {{200, std::string(200'000, '[') + std::string(200'000, ']')}, {"Unknown error"}},
        {{200, "<html>"}, {"Something went wrong"}},
        {{400, R"({"ERRORS": [{"Message": "One"}, {"message": "Two"}]})"}, {"One", "Two"}},
        {{400, R"({"message": "Only this"})"}, {"Only this"}},
        {{400, R"({"errors": [{"key": "email"}]})"}, {"Something went wrong"}},
        {{500, "<html>"}, {"Something went wrong"}},
        {{503, ""}, {"Something went wrong"}},
    };
    for (const auto& [reply, expected] : cases) {
        // Cut short because one of the bodies is 400,000 characters long.
        SCOPED_TRACE(reply.body.substr(0, 100));
        toasts.clear();
        scripted.play({reply});
        EXPECT_FALSE(succeeds(start<ForgotPasswordOperation>(ForgotPasswordRequest{"a@b.c"})));
        EXPECT_FALSE(succeeds(start<GetAccountInfoOperation>()));
        // Compared after both calls, so a text from the get would show up here as one too many.
        EXPECT_EQ(toasts, expected);
    }
}

TEST_F(OperationsTest, WritesMembersInOrderAndSurvivesBrokenText) {
    scripted.play({{200, R"({"success": true, "result": {}})"}});
    EXPECT_TRUE(succeeds(start<SignUpOperation>(SignUpRequest{"a@b.c", "\"", "\xFF"})));
    // The quote is escaped, and the byte that is not valid UTF-8 goes out as the replacement
    // character instead of spoiling the whole body.
    EXPECT_EQ(scripted.requests().at(0).body, "{\"email\":\"a@b.c\",\"password\":\"\\\"\",\"username\":\"\uFFFD\"}");
    // Without a stored token the header is still sent, with nothing after the word.
    EXPECT_EQ(RestClientWrapper::GetAuthHeaders().at("Authorization"), "Bearer ");
}

TEST_F(OperationsTest, ASignInWithoutTokensIsAFailureAndKeepsTheStoredPair) {
    TokenManager::store("a1", "r1");
    // The reply claims success; it is the missing tokens that make it a failure.
    scripted.play({{200, R"({"success": true, "result": {}})"}});
    EXPECT_FALSE(succeeds(start<SignInOperation>(SignInRequest{})));
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(TokenManager::RefreshToken(), "r1");
}

TEST_F(OperationsTest, OnlySoundAccountDataReachesThePlayer) {
    scripted.play(
        {{200, R"({"success": true, "result": {"id": 7, "username": "Aiko", "email": "a@b.c", "clanId": 9}})"},
         {200, R"({"success": true, "result": {"username": "Nobody"}})"}});
    // Set to a valid colour first, so that the -1 below proves that the unknown clan 9 was turned
    // into none. The second reply has no id, and its name must not replace Aiko.
    PlayerData::ColorIndex = 1;
    EXPECT_TRUE(succeeds(start<GetAccountInfoOperation>()));
    EXPECT_FALSE(succeeds(start<GetAccountInfoOperation>()));
    EXPECT_EQ(std::tie(PlayerData::id, PlayerData::PlayerName, PlayerData::email, PlayerData::ColorIndex),
              std::tuple(7, "Aiko", "a@b.c", -1));
}

TEST_F(OperationsTest, A401IsAnsweredByOneRefreshAndOneRepeat) {
    struct Case {
        std::vector<Reply> replies;
        bool succeeds;
        Texts asked;
        std::string storedAfter;
    };
    const Texts all{"info Bearer a1", "refresh-access Bearer a1", "info Bearer a2"};
    // In turn: a refresh that is itself refused ends the matter and keeps the old pair; a 403 does
    // not ask for a refresh; a repeat that meets another 401 is not tried again, though the fresh
    // pair stays; and a repeat with the fresh token succeeds.
    const Case cases[] = {
        {{unauthorized, unauthorized}, false, {all[0], all[1]}, "r1"},
        {{{403, ""}}, false, {all[0]}, "r1"},
        {{unauthorized, freshPair, unauthorized}, false, all, "r2"},
        {{unauthorized, freshPair, accountInfo}, true, all, "r2"},
    };
    for (const Case& each : cases) {
        TokenManager::store("a1", "r1");
        scripted.play(each.replies);
        EXPECT_EQ(succeeds(start<GetAccountInfoOperation>()), each.succeeds);
        EXPECT_EQ(asked(), each.asked);
        EXPECT_EQ(TokenManager::RefreshToken(), each.storedAfter);
    }
}

TEST_F(OperationsTest, A401ThatArrivesAfterAnotherCallsRefreshIsRepeatedWithoutASecond) {
    TokenManager::store("a1", "r1");
    std::promise<void> release;
    // Answers by the token and not by the order of the calls, because two calls are under way at
    // once. The slow one is held back until the test lets go.
    scripted.play([held = release.get_future().share()](const ScriptedServer::Request& request) {
        if (request.target.ends_with("refresh-access")) return freshPair;
        if (request.target.ends_with("slow")) held.wait();
        return request.authorization == "Bearer a2" ? accountInfo : unauthorized;
    });
    // Sent with a1 and still waiting while the next call refreshes the pair, so its 401 arrives
    // when a2 is already stored.
    const auto slow = RestClientWrapper::AuthorizedGet<GetClanIdResponse>(scripted.url() + "slow");
    EXPECT_TRUE(succeeds(start<GetAccountInfoOperation>()));
    release.set_value();
    EXPECT_TRUE(succeeds(slow));
    // Slow, info, refresh, info again and slow again. A second refresh would make six.
    EXPECT_EQ(scripted.requests().size(), 5u);
}

TEST_F(OperationsTest, ARefreshThatOutlivesItsSceneAndItsAccountsTurnHarmsNeither) {
    struct Page : Component {};
    const auto page = make<Page>();
    // Shared with the listener, which may stay registered after this test has returned and must
    // not write to a dead local.
    const auto reported = std::make_shared<std::optional<RefreshTokenOperation::Refresh>>();
    RefreshTokenOperation::refreshed().add([reported](const auto& refresh) { *reported = refresh; });

    TokenManager::store("a1", "r1");
    scripted.play({freshPair});
    // The callback is tied to the page, which is destroyed before the reply is handled, so running
    // it counts as a failure.
    std::make_shared<RefreshTokenOperation>()->Execute(whileAlive(page, [] { ADD_FAILURE(); }));
    page->object().destroyNow();
    // Another account signs in while the refresh is under way, and its pair must not be
    // overwritten by the late result.
    TokenManager::store("other-access", "other-refresh");

    ASSERT_TRUE(stepUntilHeard([&] { return reported->has_value(); }));
    // The refresh is still reported with both pairs, so a listener can tell which account's tokens
    // were spent.
    EXPECT_EQ((*reported)->spent, (TokenPair{"a1", "r1"}));
    EXPECT_EQ((*reported)->fresh, (TokenPair{"a2", "r2"}));
    EXPECT_EQ(TokenManager::RefreshToken(), "other-refresh");
}

TEST_F(OperationsTest, TheWholeRoadAgainstTheRealServer) {
    // Access tokens that last 0 seconds force each authorized call through a refresh.
    LocalServer server({"--access-token-seconds", "0"});
    talkTo(server);
    const std::string email = "aiko@example.org";
    const std::string password = "Plum-blossom7";
    ASSERT_TRUE(succeeds(start<SignUpOperation>(SignUpRequest{email, password, "Aiko"})));
    ASSERT_TRUE(succeeds(start<ConfirmEmailOperation>(ConfirmEmailRequest{email, server.latestCode(email).value()})));
    ASSERT_TRUE(succeeds(start<SignInOperation>(SignInRequest{email, password})));
    EXPECT_TRUE(succeeds(start<ForgotPasswordOperation>(ForgotPasswordRequest{email})));

    // The access token was born expired. Two calls meet the 401 together.
    server.restart();
    const auto info = start<GetAccountInfoOperation>();
    const auto chosen = RestClientWrapper::AuthorizedPost<PostClanIdRequest>(ApiContext::Config()->ClanIdUrl(),
                                                                             PostClanIdRequest(1, 2));
    EXPECT_TRUE(succeeds(info));
    EXPECT_TRUE(succeeds(chosen));

    const auto read = RestClientWrapper::AuthorizedGet<GetClanIdResponse>(ApiContext::Config()->clanRecordUrl(1));
    ASSERT_TRUE(succeeds(read));
    GetClanIdResponse record = read.value()->value();
    EXPECT_EQ(record.clanIndex(), 2);
    // Any text that is not a clan's index counts as no clan, and this one takes the choice back.
    record.clan = "-1";
    EXPECT_TRUE(
        succeeds(RestClientWrapper::AuthorizedPut<GetClanIdResponse>(ApiContext::Config()->ClanIdUrl(), record)));
    // Checked before the failures below: the refreshes on the way must not have shown the player
    // anything.
    EXPECT_THAT(toasts, IsEmpty());

    EXPECT_FALSE(succeeds(start<SignInOperation>(SignInRequest{email, "Wrong-1"})));
    // With the server gone there is no reply at all, which is a different failure from a refused
    // one.
    server.kill();
    EXPECT_FALSE(succeeds(start<RefreshTokenOperation>()));
    EXPECT_THAT(toasts, ElementsAre("Wrong email or password", "Something went wrong"));

    for (const auto& line : Log::recent()) {
        // The tokens must not be empty at this point, since an empty text is found in every line.
        for (const auto& secret : {password, TokenManager::AccessToken(), TokenManager::RefreshToken()})
            EXPECT_EQ(line.text.find(secret), std::string::npos);
    }
}

TEST(ClanRecord, AnythingButAClansIndexCountsAsNone) {
    // The valid indices are 0 to 2. A number with a tail is refused as a whole, and so is one that
    // does not fit an int.
    const std::pair<const char*, int> cases[] = {{"0", 0},   {"2", 2},   {"-1", -1}, {"3", -1},
                                                 {"-7", -1}, {"1x", -1}, {"", -1},   {"99999999999", -1}};
    for (const auto& [text, index] : cases) EXPECT_EQ(GetClanIdResponse{.clan = text}.clanIndex(), index) << text;
}

} // namespace
} // namespace kestrava
