// The accounts' rules, on a clock of the test's own.
#include "accounts/account_service.h"
#include "accounts/rejection.h"
#include "accounts/secrets.h"
#include "platform/storage/files.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sodium.h>

namespace kestrava::server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// The helpers of the fixture use this mailbox, so a test passes only what changes: the password or
// code, and where the call comes from.
constexpr const char* email = "aiko@example.org";
constexpr const char* password = "Plum-blossom7";
// Aiko's address, and a stranger's.
constexpr const char* home = "127.0.0.1";
// The service keeps separate counts for each network address. Failures from here must never make
// the owner wait at home.
constexpr const char* elsewhere = "127.0.0.2";

// 200 when the call is granted.
int statusOf(const std::function<void()>& call) {
    // Only a Rejection is turned into a number. Any other exception goes through and fails the
    // test.
    try {
        call();
        return 200;
    } catch (const Rejection& rejection) {
        // Checked here once, so every refusal in these tests must also carry a message.
        EXPECT_NE(rejection.message, "");
        return static_cast<int>(rejection.status);
    }
}

// Runs the real service on a database in a temporary folder, with time and mail in the test's
// hands. The clock stands still until a test moves it, and letters are kept instead of being sent,
// so codes are read from there. The small helpers turn each call into its status.
class AccountServiceTest : public testing::Test {
protected:
    // sodium_init returns 0 at first and 1 when it has run already; only a negative value is a
    // failure.
    static void SetUpTestSuite() { ASSERT_GE(sodium_init(), 0); }

    void enrol() {
        accounts.signUp(email, password, "Aiko", home);
        // The code is in the newest letter, the one that the sign-up above has just sent.
        accounts.confirmEmail(email, letters.back().code, home);
    }

    int signUp(const std::string& typed, const char* from = home, const std::string& name = "Aiko") {
        return statusOf([&] { accounts.signUp(email, typed, name, from); });
    }
    int confirm(const std::string& code, const char* from = home) {
        return statusOf([&] { accounts.confirmEmail(email, code, from); });
    }
    int signIn(const std::string& typed, const char* from = home) {
        return statusOf([&] { accounts.signIn(email, typed, from); });
    }
    int use(const std::string& token) {
        return statusOf([&] { accounts.authenticate(token); });
    }
    int refresh(const TokenPair& pair) {
        return statusOf([&] { accounts.refresh(pair); });
    }

    TemporaryFolder folder;
    WallTime now{1000h};
    std::vector<Letter> letters;
    // Declared last because its callbacks use letters and now. Members are destroyed in reverse
    // order, so the service closes its database before the folder is removed. The clock callback
    // reads now at each call, so adding to it takes effect at once.
    AccountService accounts{folder.path() + "/accounts",
                            {},
                            [this](const Letter& letter) { letters.push_back(letter); },
                            [this] { return now; }};
};

TEST_F(AccountServiceTest, OnlyAConfirmedAddressSignsInAndItsCaseDoesNotMatter) {
    // A name with quotes and SQL in it must be stored as plain text and come back unchanged. The
    // mailbox is typed in three different cases and still means the same account.
    accounts.signUp("Aiko@Example.org", password, "Aiko'); DROP TABLE users;--", home);
    EXPECT_EQ(signIn(password), 403);
    EXPECT_EQ(confirm(letters.at(0).code), 200);
    // A code works once: the second use gets 400, although the address is confirmed by now.
    EXPECT_EQ(confirm(letters.at(0).code), 400);
    EXPECT_EQ(accounts.authenticate(accounts.signIn("AIKO@example.org", password, home).access).name,
              "Aiko'); DROP TABLE users;--");
    EXPECT_EQ(signUp(password), 409);
}

TEST_F(AccountServiceTest, ASignUpNamesEveryFieldAtFault) {
    try {
        // Three faults in one call: a line break in the address, a password that is too plain and
        // a blank name. All are reported together, not just the first.
        accounts.signUp("a@b.c\nTo: d", "plain", " ", home);
        // Reached only if the sign-up is accepted. Without it the test would pass having checked
        // nothing.
        FAIL();
    } catch (const Rejection& rejection) {
        EXPECT_EQ(rejection.errors.size(), 3u);
    }
}

TEST_F(AccountServiceTest, ACodeIsSixCharactersThatReadAlikeInEitherCaseAndDiesOfAgeAlone) {
    ASSERT_EQ(signUp(password), 200);
    const std::string code = letters.back().code;
    // The letters I, L, O and U do not occur, so nobody has to tell an O from a 0.
    EXPECT_THAT(code, testing::MatchesRegex("[0-9A-HJKMNP-TV-Z]{6}"));
    // Five wrong guesses do not use up the code; it still confirms below.
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(confirm("guess" + std::to_string(guess), elsewhere), 400);
    std::string typed = code;
    // Types the code as someone might misread it, with o for 0, l for 1 and the rest in lower
    // case: K01Z7M becomes kolz7m.
    for (char& character : typed)
        character = character == '0' ? 'o' : character == '1' ? 'l' : static_cast<char>(std::tolower(character));
    EXPECT_EQ(confirm(typed), 200);

    const std::string other = "goro@example.org";
    accounts.signUp(other, password, "Goro", home);
    // Past the life of a code. The guessing test further down still uses one after 14 minutes, so
    // the limit lies between the two.
    now += 16min;
    EXPECT_EQ(statusOf([&] { accounts.confirmEmail(other, letters.back().code, home); }), 400);
}

// A stranger signs up Aiko's address before and after her, with a password of their own, and guesses at her code.
TEST_F(AccountServiceTest, EachCodeConfirmsItsOwnSignUpAndTheFirstConfirmedTakesTheAddress) {
    ASSERT_EQ(signUp("Stranger-1", elsewhere, "Mallory"), 200);
    const std::string strangersFirst = letters.back().code;
    ASSERT_EQ(signUp(password), 200);
    const std::string aikos = letters.back().code;
    ASSERT_EQ(signUp("Stranger-1", elsewhere, "Mallory"), 200);
    EXPECT_EQ(letters.back().to, email);
    // The note names whoever signed up, so the owner of the mailbox can tell a stranger's letter
    // from her own.
    EXPECT_THAT(letters.back().note, HasSubstr("\"Mallory\""));
    EXPECT_NE(letters.back().code, aikos);
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(confirm("GUESS" + std::to_string(guess), elsewhere), 400);
    EXPECT_EQ(signIn(password), 403);

    EXPECT_EQ(confirm(aikos), 200);
    // Gives the stranger's address its attempts back after the five guesses. The 400 below then
    // comes from the code, which died when Aiko confirmed, and not from the limit, which would
    // give 429.
    now += 1min;
    EXPECT_EQ(confirm(strangersFirst, elsewhere), 400);
    EXPECT_EQ(signIn("Stranger-1", elsewhere), 400);
    EXPECT_EQ(accounts.authenticate(accounts.signIn(email, password, home).access).name, "Aiko");
    EXPECT_EQ(signUp("Stranger-1", elsewhere, "Mallory"), 409);
}

// Strangers guess from a thousand addresses, each but a few times, for the whole life of the codes.
TEST_F(AccountServiceTest, GuessesFromAnyNumberOfAddressesAreFewAndNeverHoldUpTheOwner) {
    ASSERT_EQ(signUp(password), 200);
    int tried = 0;
    // 840 seconds with 5 guesses each make 4200 attempts from 200 * 5 = 1000 addresses, and each
    // address returns every 200 seconds. The last part starts at 2, so the owner's own address is
    // never among them.
    for (int second = 0; second < 14 * 60; ++second, now += 1s)
        for (int stranger = 0; stranger < 5; ++stranger) {
            const std::string from = fmt::format("127.0.{}.{}", second % 200, stranger + 2);
            // 400 means the code was really compared, while a guess that was held back gets 429.
            // So this counts the guesses that had a chance, and at most 20 of the 4200 may have
            // one.
            tried += statusOf([&] { accounts.confirmEmail(email, "AAAAAA", from); }) == 400;
        }
    EXPECT_LE(tried, 20);
    EXPECT_EQ(confirm(letters.back().code), 200);
}

// Each attempt of a stranger's, from another address, once its own allowance is spent.
TEST_F(AccountServiceTest, AStrangersAttemptsSlowDownOnlyTheStranger) {
    ASSERT_EQ(signUp(password), 200);
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(confirm("guess" + std::to_string(guess), elsewhere), 400);
    EXPECT_EQ(confirm("guess", elsewhere), 429);
    EXPECT_EQ(confirm(letters.back().code), 200);

    // Sign-ins have an allowance of their own: this address is already refused for codes and still
    // gets five tries at the password. After those even the right password is turned away.
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(signIn("wrong", elsewhere), 400);
    EXPECT_EQ(signIn(password, elsewhere), 429);
    EXPECT_EQ(signIn(password), 200);
}

// Twenty attempts from as many addresses, the owner's first among them; then each new address waits, but not the
// owner's own.
TEST_F(AccountServiceTest, WrongPasswordsFromAllAddressesTogetherAreSlowedButNotTheOwnersPlace) {
    enrol();
    // A success from home gives the owner a known place, which the strangers cannot take later.
    ASSERT_EQ(signIn(password), 200);
    const auto from = [](int stranger) { return fmt::format("127.0.1.{}", stranger); };
    // Nineteen strangers and the owner make up the twenty that are let through.
    for (int stranger = 1; stranger < 20; ++stranger)
        EXPECT_EQ(statusOf([&] { accounts.signIn(email, "wrong", from(stranger)); }), 400);
    int tried = 0;
    // Each of these 200 addresses is new and has failed nothing, yet none gets as far as having
    // its password checked.
    for (int stranger = 20; stranger < 220; ++stranger)
        tried += statusOf([&] { accounts.signIn(email, "wrong", from(stranger)); }) == 400;
    EXPECT_EQ(tried, 0);
    EXPECT_EQ(signIn(password), 200);
    // After a quarter of an hour there is room again, even for an address never seen before.
    now += 15min;
    EXPECT_EQ(statusOf([&] { accounts.signIn(email, password, from(250)); }), 200);
}

TEST_F(AccountServiceTest, LettersAreBoundedForEachAddressAndEachMailbox) {
    enrol();
    letters.clear();
    const auto ask = [&](const std::string& mailbox, const std::string& from) {
        return statusOf([&] { accounts.signUp(mailbox, password, "Goro", from); });
    };
    // The letter from enrol() counts for this address too, so four more bring it to five and the
    // next is refused. Reset codes draw on the same allowance.
    for (int mailbox = 0; mailbox < 4; ++mailbox) EXPECT_EQ(ask(fmt::format("goro{}@example.org", mailbox), home), 200);
    EXPECT_EQ(ask("goro9@example.org", home), 429);
    EXPECT_EQ(statusOf([&] { accounts.sendResetCode(email, home); }), 429);

    for (int stranger = 0; stranger < 5; ++stranger)
        EXPECT_EQ(statusOf([&] { accounts.sendResetCode(email, fmt::format("127.0.2.{}", stranger)); }), 200);
    // This address has asked for nothing yet, so here it is the mailbox that has had enough.
    EXPECT_EQ(statusOf([&] { accounts.sendResetCode(email, "127.0.2.9"); }), 429);
    // 4 sign-ups and 5 reset codes since the list was cleared; a refused call sends no letter.
    EXPECT_EQ(letters.size(), 9u);
}

TEST_F(AccountServiceTest, FailedSignInsAreSlowedMoreAndMore) {
    enrol();
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(signIn("wrong"), 400);
    // The right password is refused as well, since the wait is checked before the password.
    EXPECT_EQ(signIn(password), 429);
    now += 2s;
    EXPECT_EQ(signIn("wrong"), 400);
    now += 2s;
    // Two seconds were enough after the fifth failure but not after the sixth. Two more, four in
    // all, let the owner in, and the success clears the count, so the next sign-in need not wait.
    EXPECT_EQ(signIn(password), 429);
    now += 2s;
    EXPECT_EQ(signIn(password), 200);
    EXPECT_EQ(signIn(password), 200);
}

TEST_F(AccountServiceTest, TokensExpireAndRotate) {
    enrol();
    const TokenPair first = accounts.signIn(email, password, home);
    const TokenPair otherDevice = accounts.signIn(email, password, elsewhere);
    EXPECT_EQ(use(first.refresh), 401);
    // Both tokens are valid, but they come from different sign-ins. A refresh needs the two halves
    // of one pair.
    EXPECT_EQ(refresh({first.access, otherDevice.refresh}), 401);
    now += 15min;
    EXPECT_EQ(use(first.access), 401);

    // The access token has just expired, and it is still accepted here as part of its pair.
    const TokenPair second = accounts.refresh(first);
    EXPECT_EQ(use(second.access), 200);
    EXPECT_EQ(refresh(first), 401);
    // Renewing one device, and even trying its old pair again, leaves the other device signed in.
    EXPECT_EQ(refresh(otherDevice), 200);
    now += std::chrono::days(90);
    EXPECT_EQ(refresh(second), 401);
}

TEST_F(AccountServiceTest, ASpentPairOpensNothingAndItsSuccessorEverything) {
    enrol();
    const TokenPair spent = accounts.signIn(email, password, home);
    const TokenPair fresh = accounts.refresh(spent);
    // No time has passed, so the old access token fails because its pair was renewed and not
    // because of its age.
    EXPECT_EQ(use(spent.access), 401);
    EXPECT_EQ(refresh(spent), 401);
    EXPECT_EQ(accounts.authenticate(fresh.access).email, email);
    // The failed use of the old pair just above did not harm its successor.
    EXPECT_EQ(refresh(fresh), 200);
}

TEST_F(AccountServiceTest, ResetCodesTellNothingOfWhoIsKnownAndEachLivesOnItsOwn) {
    enrol();
    // Called without statusOf, so a Rejection would fail the test. An unknown mailbox looks like a
    // known one to the caller; the only difference is that no letter goes out.
    accounts.sendResetCode("nobody@example.org", home);
    EXPECT_EQ(letters.size(), 1u);
    accounts.sendResetCode(email, home);
    accounts.sendResetCode(email, elsewhere);
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_NE(letters[1].code, letters[2].code);
}

TEST_F(AccountServiceTest, NamesThatAnOpponentsGameCannotDrawAreRefused) {
    const struct {
        const char* name;
        bool taken;
    } cases[] = {
        {"Łukasz Żółć", true},    {"Ярослав", true},       {"Νίκη", true},
        {"さくら・サクラ", true}, {"O'Brien-Smith", true}, {"\xf0\x9f\x98\x80", false},
        {"x\u202eRogue", false},  {"a\u200bb", false},     {"e\u0301", false},
        {"\xc3", false},          {"\xe0\x80\xaf", false}, {"ThirtyThreeCharactersIsOneTooMany", false},
    };
    for (const auto& [name, taken] : cases) {
        // Each accepted name adds a letter, so the next case gets a new mailbox and network
        // address and no limit on letters gets in the way. A refused name adds none, and the next
        // case can use the same ones again.
        const std::string mailbox = fmt::format("p{}@example.org", letters.size());
        EXPECT_EQ(statusOf([&] {
                      accounts.signUp(mailbox, password, name, fmt::format("127.0.3.{}", letters.size()));
                  }) == 200,
                  taken)
            << name;
    }
}

// An older file kept a waiting sign-up as a user, and one code for each user and purpose.
TEST(AccountFileTest, AnOlderFileKeepsItsAccountsAndWaitingSignUps) {
    TemporaryFolder folder;
    WallTime now{1000h};
    const std::string file = folder.path() + "/accounts";
    {
        // The block closes this database before the service opens the same file.
        Database older(file);
        older.runScript(R"(
            CREATE TABLE users (id INTEGER PRIMARY KEY AUTOINCREMENT, email TEXT NOT NULL UNIQUE, name TEXT NOT NULL,
                password_hash TEXT NOT NULL, confirm_by INTEGER, clan INTEGER);
            CREATE TABLE codes (user_id INTEGER NOT NULL, purpose TEXT NOT NULL, hash TEXT NOT NULL,
                expires INTEGER NOT NULL, tries_left INTEGER NOT NULL, PRIMARY KEY (user_id, purpose));)");
        older.change("INSERT INTO users VALUES (7, 'aiko@example.org', 'Aiko', ?, NULL, 1)", hashPassword(password));
        // Goro has a confirm_by time and is still waiting, while Aiko's NULL above marks a
        // confirmed account. His code is stored as a fingerprint, as the service would look for
        // it.
        older.change("INSERT INTO users VALUES (8, 'goro@example.org', 'Goro', ?, ?, NULL)", hashPassword(password),
                     (now + 10min).time_since_epoch().count());
        older.change("INSERT INTO codes VALUES (8, 'confirm', ?, ?, 5)", fingerprint("123456"),
                     (now + 10min).time_since_epoch().count());
    }
    AccountService accounts(
        file, {}, [](const Letter&) {}, [&] { return now; });
    // A confirmed account keeps its id.
    EXPECT_EQ(accounts.authenticate(accounts.signIn(email, password, home).access).id, 7);
    accounts.confirmEmail("goro@example.org", "123456", home);
    const User goro = accounts.authenticate(accounts.signIn("goro@example.org", password, home).access);
    // The waiting sign-up was no longer a user in the new file, so confirming makes him one with a
    // new id. The old 8 is not given out again.
    EXPECT_GT(goro.id, 8);
    EXPECT_EQ(goro.name, "Goro");
}

TEST(ThrottleTest, KeepsABoundedTableAndForgetsTheLongestUntouchedFirst) {
    // One attempt for each name, and room for 100 names. The clock never moves in this test, so a
    // name is forgotten only for lack of room, not because its time is over.
    Throttle throttle(1, 60s, 100);
    const WallTime now{1000h};
    EXPECT_EQ(throttle.attempt("kept", now).count(), 0);
    for (int name = 0; name < 10'000; ++name) {
        throttle.attempt(std::to_string(name), now);
        // Touched every 50 names, "kept" stays among the latest 100. A wait above zero shows that
        // it is still remembered.
        if (name % 50 == 0) {
            EXPECT_GT(throttle.attempt("kept", now).count(), 0);
        }
    }
    EXPECT_EQ(throttle.size(), 100u);
    // Name 0 was pushed out long ago, so it counts as new and need not wait.
    EXPECT_EQ(throttle.attempt("0", now).count(), 0);
}

TEST_F(AccountServiceTest, NoPasswordOrTokenIsStoredInTheClear) {
    enrol();
    const TokenPair pair = accounts.signIn(email, password, home);
    std::string stored;
    // Takes in every file in the folder, so anything the database keeps beside its main file is
    // searched too.
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) stored += *readWholeFile(file.path());
    // The password hash has to be found first. Otherwise the checks below would also pass on an
    // empty text.
    EXPECT_THAT(stored, HasSubstr("$argon2id$"));
    for (const auto& secret : {std::string(password), pair.access, pair.refresh})
        EXPECT_THAT(stored, Not(HasSubstr(secret)));
}

} // namespace
} // namespace kestrava::server
