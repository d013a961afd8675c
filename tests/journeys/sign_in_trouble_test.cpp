// The sign-in pages when there is no server, or one that misbehaves.
#include "backend/api_config.h"
#include "backend/token_manager.h"
#include "driver/seeded_profile.h"
#include "platform/core/scene_loader.h"
#include "platform/http/http.h"
#include "platform/storage/data_folder.h"
#include "player/accounts.h"
#include "player/player_data.h"
#include "sign_in_journey.h"
#include "support/local_server.h"
#include "support/scripted_server.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <future>

namespace kestrava {
namespace {

using namespace testing;
using Reply = ScriptedServer::Reply;

// These differ from the a1 and r1 of signedInKenji, so a test can tell by the value alone whether
// a fresh pair has been taken over.
const Reply tokens{200, R"({"success": true, "result": {"accessToken": "a2", "refreshToken": "r2"}})"};
// The clanId of 2 here and the clan "9" of noClan both differ from the clan 1 that a test later
// picks by hand, so the three can't be mistaken for one another.
const Reply aiko{200, R"({"success": true, "result": {"id": 7, "username": "Aiko", "email": "a@b.c", "clanId": 2}})"};
const Reply noClan{200, R"({"id": 3, "userId": "7", "clan": "9"})"};
// Because this account carries tokens, starting the game with it sends a request at once, whereas
// the plain seedAccount(options.dataFolder) leads to none.
const Account signedInKenji{.PlayerName = "Kenji", .Id = 5, .AccessToken = "a1", .RefreshToken = "r1"};
const std::string somethingWrong = "red: Something went wrong";

class SignInTrouble : public SignInJourney {
protected:
    SignInTrouble() { talkTo(server); }

    // Puts the signed-in state into one text, so that a single comparison of before and after
    // catches a change to the player, the access token or the number of stored accounts.
    static std::string player() {
        return fmt::format("{} <{}> id {} clan {} token {}, {} stored", PlayerData::PlayerName, PlayerData::email,
                           PlayerData::id, PlayerData::ColorIndex, TokenManager::AccessToken(),
                           Accounts::GetAccountCount());
    }

    // Gives the replies in order, and holds the last back until the promise is kept.
    [[nodiscard]] std::promise<void> playSlowly(std::vector<Reply> replies) {
        // A promise destroyed without set_value also ends the wait, so a test that returns early
        // does not leave the server's reply hanging.
        std::promise<void> release;
        // The future can be taken from the promise just once, so it is shared between calls. The
        // counter sits behind a shared pointer because the lambda is const and its copies must
        // count together.
        server.play([replies = std::move(replies), released = release.get_future().share(),
                     next = std::make_shared<std::atomic_size_t>()](const auto&) {
            // With three replies the indexes run 0, 1, 2 and then stay at 2. A single reply is the
            // last one from the start, so the very first request is held.
            const std::size_t index = std::min((*next)++, replies.size() - 1);
            if (index == replies.size() - 1) released.wait();
            return replies[index];
        });
        return release;
    }

    // The count must match exactly: if more requests than expected have come in, the condition
    // stays false until patience runs out.
    void awaitRequests(Game& game, std::size_t count) const {
        game.waitUntil([&] { return server.requests().size() == count; }, patience);
    }

    ScriptedServer server;
};

TEST_F(SignInTrouble, TheFirstLaunchLeadsToTheLocalFormWithoutARequest) {
    Game& game = start();
    game.waitFor("Play offline");
    // On a first launch there is no page to go back to, so the button must be missing.
    EXPECT_THAT(game.see(), Not(HasSubstr("[Back]")));
    game.tap("Main menu");
    game.tap("Sign in");
    game.tap("Play offline");
    game.tap("Join this clan");
    EXPECT_TRUE(game.sees("Day of birth"));
    // The whole walk through the local form, clan included, has to work without the server being
    // asked once.
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(SignInTrouble, ALocalAccountIsLeftAloneAndAlwaysGetsBack) {
    seedAccount(options.dataFolder);
    Game& game = start();
    game.wait(1);
    openSignInFromTheMenu(game);
    game.tap("Back");
    EXPECT_TRUE(game.sees("Battle"));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(SignInTrouble, ABadServerGivesARedToastAndTheReason) {
    LocalServer real;
    Game& game = startWatchingToasts();
    // Each call makes a fresh attempt and demands exactly one toast. The general words go in the
    // toast and the particular reason on the page.
    const auto expectRefusal = [&](const std::string& reason) {
        signIn(game);
        EXPECT_THAT(takeToasts(game), ElementsAre(somethingWrong));
        EXPECT_TRUE(game.sees(reason)) << game.see();
    };

    // The body fails twice over: it is not JSON, and the byte ff cannot occur in UTF-8.
    server.play({{200, "<html>\xff"}});
    expectRefusal("makes no sense");
    // The real server's address is paired with the scripted server's certificate, so the server
    // can be reached but does not match what the client expects.
    ApiContext::useServer(real.address(), server.certificate());
    expectRefusal("not trusted");
    ApiContext::useServer(real.address(), real.certificate());
    // The limit is cut to half a second before the server freezes, so the attempt gives up
    // quickly. The right certificate is already set, which leaves time as the one cause of
    // failure.
    Http::settings().timeLimit = std::chrono::milliseconds(500);
    real.setFrozen(true);
    expectRefusal("did not answer in time");
    real.kill();
    expectRefusal("cannot be reached");
}

TEST_F(SignInTrouble, WithTheServerAwayASignedInPlayerCarriesOnOffline) {
    seedAccount(options.dataFolder, signedInKenji);
    // The empty body holds no message to show, so the general toast is expected both at the start
    // and after Back.
    server.play({{503, ""}});
    Game& game = startWatchingToasts();
    EXPECT_THAT(takeToasts(game), ElementsAre(somethingWrong));
    game.waitFor("Carry on as Kenji");
    game.tap("Back");
    EXPECT_THAT(takeToasts(game), ElementsAre(somethingWrong));
    // The second failure must leave the page without Back, so that playing offline is the way on.
    game.wait(0.1f);
    EXPECT_THAT(game.see(), Not(HasSubstr("[Back]")));
    game.tap("Play offline");

    // Coming back to the menu must not start another silent attempt: the count stays at the two
    // requests made by the start and by Back.
    SceneLoader::load("MainMenu"); // as after a battle
    game.wait(1);
    EXPECT_TRUE(game.sees("Battle"));
    EXPECT_THAT(server.requests(), SizeIs(2));

    server.play({tokens});
    openSignInFromTheMenu(game);
    game.tap("Back");
    game.waitFor("Battle", patience);
    // r2 in place of r1 shows that Back signed in again and kept the new pair.
    EXPECT_EQ(PlayerData::Account->RefreshToken, "r2");
}

TEST_F(SignInTrouble, ASlowSilentSignInCanBeSkippedAndItsTokensAreStillKept) {
    seedAccount(options.dataFolder, signedInKenji);
    // With one reply in the list the token request itself is held, so the page stays at signing in
    // until release is set.
    auto release = playSlowly({tokens});
    Game& game = start();
    game.wait(1);
    EXPECT_TRUE(game.sees("Signing in"));
    game.tap("Play offline");
    game.tap("Options");
    // The answer is let go only after the player has moved on to the options.
    release.set_value();
    game.waitUntil([] { return PlayerData::Account->RefreshToken == "r2"; }, patience);
    game.wait(1);
    // The late answer may store its tokens but must not change the page. The single request shows
    // that the skipped sign-in did not go on to read the account.
    EXPECT_TRUE(game.sees("Options") && !game.sees("Battle"));
    EXPECT_THAT(server.requests(), SizeIs(1));
}

TEST_F(SignInTrouble, ASetUpThatEndsEarlyLeavesThePlayerAsTheyWere) {
    seedAccount(options.dataFolder);
    Game& game = startWatchingToasts();
    openSignInFromTheMenu(game);
    const std::string before = player();

    // The account cannot be read: the player is told why in the server's words, once.
    const Reply sessionOver{401, R"({"message": "Session over"})"};
    // In each row the tokens arrive and the failure comes after them. A 200 with a message but no
    // result counts as a failure too, two errors in one answer give two toasts, and two refusals
    // in a row give just one.
    const std::pair<std::vector<Reply>, std::vector<std::string>> unreadable[] = {
        {{tokens, {200, R"({"message": "Down for the night"})"}}, {"red: Down for the night"}},
        {{tokens, {503, R"({"message": "Closed for repairs"})"}}, {"red: Closed for repairs"}},
        {{tokens, {400, R"({"errors": [{"message": "One"}, {"message": "Two"}]})"}}, {"red: One", "red: Two"}},
        {{tokens, {500, "<html>"}}, {somethingWrong}},
        {{tokens, {200, "<html>"}}, {"red: The server's answer makes no sense"}},
        {{tokens, sessionOver, sessionOver}, {"red: Session over"}},
    };
    for (const auto& [replies, expected] : unreadable) {
        server.play(replies);
        signIn(game);
        // Takes the first toasts, then waits a second and adds any stragglers, so that a reason
        // told twice would make the lists differ.
        std::vector<std::string> told = takeToasts(game);
        game.wait(1);
        told.insert(told.end(), toasts.begin(), toasts.end());
        toasts.clear();
        EXPECT_EQ(told, expected) << expected.front();
        EXPECT_TRUE(game.sees(email));
        EXPECT_EQ(player(), before);
        game.wait(3); // till the toasts have gone
    }

    // All three answers have arrived when the player backs out at the clan page, yet nothing of
    // Aiko may remain.
    server.play({tokens, aiko, noClan});
    signIn(game);
    game.waitFor("Choose your clan", patience);
    game.tap("Back");
    EXPECT_EQ(player(), before);

    // The scene goes while each request in turn is under way, and its answer comes afterwards.
    for (const std::vector<Reply>& replies : {std::vector{tokens}, {tokens, aiko}, {tokens, aiko, noClan}}) {
        auto release = playSlowly(replies);
        signIn(game);
        // The last reply is the one held back, so with one, two or three replies the scene is
        // replaced during the first, second or third request. The count takes it that each play
        // starts the record of requests afresh.
        awaitRequests(game, replies.size());
        SceneLoader::load("MainMenu");
        game.wait(0.5f);
        release.set_value();
        game.wait(3);
        EXPECT_EQ(player(), before) << replies.size();
        openSignInFromTheMenu(game);
    }
    EXPECT_THAT(toasts, IsEmpty());
}

TEST_F(SignInTrouble, AClanThatCannotBeStoredStillHoldsHere) {
    // The fourth reply answers the request that stores the clan, and that is the one that fails.
    server.play({tokens, aiko, noClan, {500, ""}});
    Game& game = startWatchingToasts();
    signIn(game);
    game.waitFor("Choose your clan", patience);
    game.tap("Satoshi");
    game.tap("Join this clan");
    game.waitFor("Choose your face", patience);
    // Method and body are joined so that one comparison covers both. The id and userId are those
    // of noClan, and only the clan has changed, from 9 to 1.
    EXPECT_EQ(server.requests().back().method + server.requests().back().body,
              R"(PUT{"id":3,"userId":"7","clan":"1"})");
    EXPECT_EQ(player(), "Aiko <a@b.c> id 7 clan 1 token a2, 1 stored");
    EXPECT_THAT(toasts, IsEmpty());
}

TEST_F(SignInTrouble, AFifthAccountIsRefused) {
    seedAccount(options.dataFolder, signedInKenji);
    // Kenji already holds one place, so the loop begins at 1 and fills the rest.
    for (int index = 1; index < Accounts::MaxAccountCount; ++index)
        seedAccount(options.dataFolder, {.AccountIndex = index, .PlayerName = "Other"});
    // The 400 goes to Kenji's silent sign-in at the start, and the other two replies serve the
    // sign-in by hand. Aiko's id 7 is new, so she would need a fifth place.
    server.play({{400, ""}, tokens, aiko});
    Game& game = start();
    signIn(game);
    game.waitFor("four accounts at most", patience);
    EXPECT_EQ(player(), "Kenji <> id 5 clan 0 token a1, 4 stored");
}

TEST_F(SignInTrouble, FailedSavesShowAsOneToast) {
    Game& game = startWatchingToasts();
    // Creating a folder inside "taken" makes that name a folder with something in it, so writing a
    // file of the same name must fail.
    std::filesystem::create_directories(DataFolder::pathOf("taken/by a folder"));
    for (int save = 0; save < 3; ++save) DataFolder::write("taken", "progress");
    EXPECT_THAT(takeToasts(game), ElementsAre(StartsWith("red: Could not save your progress")));
}

} // namespace
} // namespace kestrava
