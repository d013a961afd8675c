// Signing up and in, against the real server.
#include "backend/sign_in_pages.h"
#include "backend/token_manager.h"
#include "driver/seeded_profile.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/text_field.h"
#include "player/accounts.h"
#include "player/character.h"
#include "player/player_data.h"
#include "sign_in_journey.h"
#include "support/crowds.h"
#include "support/local_server.h"

#include <fmt/format.h>

#include <gmock/gmock.h>

namespace kestrava {
namespace {

using namespace testing;

// Each test owns a real server and plays the game against it, with the steps chained: signUp leads
// to the code page, signUpAndVerify types the code the server last issued for the email, signIn
// logs in, and joinClan picks clan and face on a first entry. Toasts are gathered only after
// startWatchingToasts, so tests that use plain start() check pages and stored state instead.
class SignIn : public SignInJourney {
protected:
    // The member is built before this body runs, so its address and certificate exist, and the
    // options are set before a test starts the game.
    SignIn() { talkTo(server); }

    // By keyboard alone, once in the first field.
    static void signUp(Game& game, const char* name = "Aiko") {
        game.waitFor("Sign up");
        game.tap("Sign up");
        game.tap("Name");
        // Each Tab moves on one field, so the third lands in the repeat field, where the password
        // is typed once more before Enter submits.
        for (const char* text : {name, email, password}) {
            game.type(text);
            game.key("Tab");
        }
        game.type(password);
        game.key("Enter");
    }

    // The code field has the focus as soon as its page shows.
    void signUpAndVerify(Game& game) const {
        signUp(game);
        game.waitFor("Verify email", patience);
        game.wait(0.1f);
        EXPECT_THAT(game.see(), HasSubstr("field [Code] focused"));
        // No Enter follows: the last character completes the code and sends it. The text goes to
        // whichever field has the focus, hence the check before it.
        game.type(server.latestCode(email).value());
        game.waitFor("Account activated successfully", patience);
    }

    static void joinClan(Game& game, const std::string& clan) {
        game.waitFor("Choose your clan", patience);
        game.tap(clan);
        game.tap("Join this clan");
        game.waitFor("Choose your face", patience);
        game.wait(0.2f);
        // The third choice is stored as AvatarId 2, since the ids count from zero.
        game.tap("Avatar choice#3");
        game.tap("Continue");
    }

    LocalServer server;
};

TEST_F(SignIn, FromSigningUpToDeletingTheAccount) {
    // Comes before the game starts, so that its first access token already has the short life. The
    // game keeps the address it was given earlier, so a restarted server must answer there.
    server.restart({"--access-token-seconds", "3"});
    Game& game = startWatchingToasts();
    signUpAndVerify(game);
    signIn(game);
    game.waitFor("Choose your clan", patience);

    // The server crashes and the access token runs out while the player ponders.
    const std::string firstToken = TokenManager::AccessToken();
    server.restart();
    // Waits count game time: 3 * 10 = 30 game seconds are 3 real ones, the life of the token.
    game.wait(3 * options.speed);
    joinClan(game, "Satoshi");
    EXPECT_TRUE(game.sees("SATOSHI CLAN"));
    // A new token shows that joining the clan renewed the expired one along the way. The toast
    // list below shows that the player was told nothing of it.
    EXPECT_NE(PlayerData::Account->AccessToken, firstToken);
    EXPECT_EQ(PlayerData::Account->AvatarId, 2);
    EXPECT_THAT(toasts, ElementsAre("green: Account activated successfully"));
    for (const std::string& secret : {std::string(password), firstToken, TokenManager::RefreshToken()})
        EXPECT_THAT(Log::recent(), Each(Field(&Log::Line::text, Not(HasSubstr(secret)))));

    // Every launch spends the stored pair, so the second proves that the first kept the fresh one.
    Game* again = nullptr;
    for (int launch = 0; launch < 2; ++launch) {
        again = &restart();
        again->wait(0.2f);
        again->waitFor("Battle", patience);
        EXPECT_TRUE(again->sees("Aiko"));
    }

    again->tap("Profile");
    again->tap("Delete account");
    again->tap("Delete");
    // The same email and password still sign in after the deletion, but the clan has to be chosen
    // again.
    signIn(*again);
    again->waitFor("Choose your clan", patience);
}

TEST_F(SignIn, ACodeIsSentOnceHoweverOftenItIsSubmitted) {
    Game& game = startWatchingToasts();
    signUp(game);
    game.waitFor("Verify email", patience);
    game.wait(0.1f);
    const std::string code = server.latestCode(email).value();
    // Splitting the code shows that five characters send nothing yet. Enter then follows at once,
    // as a second submit while the first may still be under way.
    game.type(code.substr(0, 5));
    game.type(code.substr(5)); // which sends it
    game.key("Enter");
    game.waitFor("Account activated successfully", patience);

    // Whatever reaches the page late sends nothing more.
    const auto page = findComponent<EmailVerifyPage>(Include::Inactive);
    // The page is hidden by now, so it is looked up among inactive objects too, and its handler is
    // called directly because no tap could reach it.
    page->token->setText(code);
    page->OnContinueButtonClicked();
    // Leaves time for a second answer, whose toast would break the exact match below.
    game.wait(2);
    EXPECT_THAT(toasts, ElementsAre("green: Account activated successfully"));
}

TEST_F(SignIn, EveryMistakeInAFormIsNamed) {
    Game& game = startWatchingToasts();
    game.waitFor("Sign up");
    game.tap("Submit");
    // takeToasts returns once a single toast is there, so all seven must be raised together by the
    // one tap.
    EXPECT_THAT(takeToasts(game), AllOf(SizeIs(7), Contains("red: Email cannot be empty")));

    game.tap("Sign up");
    game.fill("Password", password);
    EXPECT_FALSE(game.sees(password));
    game.tap("Reveal");
    EXPECT_TRUE(game.sees(password));
    game.tap("Submit");
    // Name and email are empty as well, yet the mismatch is the only toast expected.
    EXPECT_THAT(takeToasts(game), ElementsAre("red: Passwords do not match"));
    game.fill("Password", "");
    game.tap("Back");

    // U+202E turns the direction of the text after it, so a name holding it could display as
    // something else.
    signUp(game, "x\u202eRogue");
    EXPECT_THAT(takeToasts(game), ElementsAre(HasSubstr("red: Names use Latin, Greek, Cyrillic or kana letters")));
    EXPECT_FALSE(server.latestCode(email));
    // The refused form keeps its other entries, so mending the name is enough to submit it.
    game.fill("Name", "Aiko");
    game.tap("Submit");
    game.waitFor("Verify email", patience);
    EXPECT_TRUE(game.sees("outbox folder"));
    game.fill("Code", "wrong");
    game.tap("Submit");
    EXPECT_THAT(takeToasts(game), ElementsAre("white: Enter Code into verification field"));
    // "wrong" has five characters and earned only a hint; "wrong!" has the full six, so filling it
    // in sends it without a tap on Submit.
    game.fill("Code", "wrong!");
    EXPECT_THAT(takeToasts(game), ElementsAre("red: That code is not right"));
    game.fill("Code", server.latestCode(email).value());
    EXPECT_THAT(takeToasts(game), ElementsAre("green: Account activated successfully"));

    signIn(game, "Forgot-1");
    EXPECT_THAT(takeToasts(game), ElementsAre("red: Wrong email or password"));
    // Kept to show that the reset request issues a code of its own.
    const auto verificationCode = server.latestCode(email);
    game.tap("Forgot password?");
    game.fill("Email", email);
    game.tap("Submit");
    EXPECT_THAT(takeToasts(game), ElementsAre("green: OTP sent successfully! Check your email"));
    EXPECT_NE(server.latestCode(email), verificationCode);
    EXPECT_TRUE(game.sees("Forgot password?"));
}

// Strangers sign up the player's address first, with a password of their own, and guess at the codes from many
// addresses; the code in the player's own letter still confirms the player's own password.
TEST_F(SignIn, AStrangerTakesNothingFromThePlayersSignUp) {
    const auto ask = [&](const char* path, const std::string& body, const std::string& from) {
        return askHttps(server.accountsPort(), server.certificate(), "POST", path, body, from).status;
    };
    const std::string strangers =
        fmt::format(R"({{"email": "{}", "password": "Stolen-1", "username": "Mallory"}})", email);
    ASSERT_EQ(ask("/api/v1/auth/sign-up", strangers, "127.0.4.1"), 200);
    // Read before the player signs up, because latestCode then returns the newer code.
    const std::string strangersCode = server.latestCode(email).value();

    Game& game = startWatchingToasts();
    signUp(game);
    game.waitFor("Verify email", patience);
    const std::string code = server.latestCode(email).value();
    ASSERT_NE(code, strangersCode);
    // Guesses 000002 to 000039, each from its own loopback address, so a limit per address would
    // not stop them. Their answers are ignored; what counts is that the player's code still works
    // afterwards.
    for (int stranger = 2; stranger < 40; ++stranger)
        ask("/api/v1/account/confirm-email", fmt::format(R"({{"email": "{}", "token": "{:06}"}})", email, stranger),
            fmt::format("127.0.4.{}", stranger));
    game.wait(0.1f); // the code field takes the focus
    game.type(code);
    EXPECT_THAT(takeToasts(game), ElementsAre("green: Account activated successfully"));

    const std::string strangersConfirmation = fmt::format(R"({{"email": "{}", "token": "{}"}})", email, strangersCode);
    EXPECT_NE(ask("/api/v1/account/confirm-email", strangersConfirmation, "127.0.4.1"), 200);
    EXPECT_EQ(
        ask("/api/v1/auth/sign-in", fmt::format(R"({{"email": "{}", "password": "Stolen-1"}})", email), "127.0.4.1"),
        400);
    signIn(game);
    game.waitFor("Choose your clan", patience);
    EXPECT_EQ(PlayerData::PlayerName, "Aiko");
}

// Strangers try passwords at the player's account from many addresses until every new address must wait; the player,
// signing in again on the device where they signed in before, is let in at once.
TEST_F(SignIn, StrangersGuessingAPasswordDoNotKeepThePlayerOut) {
    Game& game = startWatchingToasts();
    signUpAndVerify(game);
    signIn(game);
    joinClan(game, "Satoshi");
    game.tap("Back");
    // Drops the activation toast, so the empty list at the end speaks for the second sign-in
    // alone.
    toasts.clear();

    const std::string guess = fmt::format(R"({{"email": "{}", "password": "Guess-123"}})", email);
    std::vector<int> answers;
    for (int stranger = 1; stranger <= 24; ++stranger)
        answers.push_back(askHttps(server.accountsPort(), server.certificate(), "POST", "/api/v1/auth/sign-in", guess,
                                   fmt::format("127.0.5.{}", stranger))
                              .status);
    // Both answers must occur: 400 for guesses that were judged and refused, 429 for those told to
    // wait.
    EXPECT_THAT(answers, Contains(429));
    EXPECT_THAT(answers, Contains(400));

    openSignInFromTheMenu(game);
    signIn(game);
    game.waitFor("Battle", patience);
    EXPECT_THAT(toasts, IsEmpty());
    EXPECT_EQ(PlayerData::PlayerName, "Aiko");
}

TEST_F(SignIn, ReturningToAnAccountKeepsItsProgressAndTheOtherAccounts) {
    // The seeded account takes index 0 and lets the game open on the menu; the one signed up below
    // becomes index 1.
    seedAccount(options.dataFolder);
    Game& game = start();
    openSignInFromTheMenu(game);
    signUpAndVerify(game);
    signIn(game);
    joinClan(game, "Minamoto"); // the same characters as the local account's
    game.tap("Back");
    // Kept to check that signing in again brings back this very account object instead of adding a
    // third account.
    const AccountPtr aiko = PlayerData::Account;
    Character& soldier = *aiko->AvailableCharacters.front();
    const auto earn = [&](int experience) {
        soldier.characterProgress.Experience = experience;
        PlayerData::saveProgressOf(soldier);
    };
    const auto savedExperience = [&](int accountIndex) {
        return CharacterProgress::getCharacterProgress(CharacterProgress::fileNameFor(accountIndex, soldier.index))
            .Experience;
    };
    earn(70);
    const std::string oldToken = aiko->RefreshToken;

    game.tap("Player");
    game.tap("Kenji");
    game.tap("Switch");
    // This overwrites the 70 in memory, but the local account is in use, so 20 is saved to file 0.
    // The 70 expected after signing in can then only come from file 1.
    earn(20);
    openSignInFromTheMenu(game);
    signIn(game);
    game.waitFor("Battle", patience);

    EXPECT_EQ(PlayerData::Account, aiko);
    EXPECT_EQ(Accounts::GetAccountCount(), 2);
    EXPECT_EQ(soldier.characterProgress.Experience, 70);
    EXPECT_EQ(savedExperience(0), 20);
    EXPECT_EQ(savedExperience(1), 70);
    EXPECT_NE(aiko->RefreshToken, oldToken);
    // The renewed token must also be stored under index 1, or the next launch would use a stale
    // one.
    EXPECT_EQ(TokenManager::Decrypt(SettingsStore::getString("RefreshToken1")), TokenManager::RefreshToken());
}

TEST_F(SignIn, AnotherDeviceFindsTheClanOnTheServer) {
    Game& game = start();
    signUpAndVerify(game);
    signIn(game);
    joinClan(game, "Shimazu");

    Game& other = startAnother();
    signIn(other);
    // joinClan would not do here: the server already knows the clan, so this device goes straight
    // to the face page.
    other.waitFor("Choose your face", patience);
    other.wait(0.2f);
    other.tap("Avatar choice");
    other.tap("Continue");
    EXPECT_TRUE(other.sees("SHIMAZU CLAN"));
}

} // namespace
} // namespace kestrava
