// The accounts' rules, on a clock of the test's own.
#include "accounts/account_service.h"
#include "accounts/rejection.h"
#include "platform/storage/files.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <sodium.h>

namespace kestrava::server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

constexpr const char* email = "aiko@example.org";
constexpr const char* password = "Plum-blossom7";
// Aiko's address, and a stranger's.
constexpr const char* home = "127.0.0.1";
constexpr const char* elsewhere = "127.0.0.2";

// 200 when the call is granted.
int statusOf(const std::function<void()>& call) {
    try {
        call();
        return 200;
    } catch (const Rejection& rejection) {
        EXPECT_NE(rejection.message, "");
        return static_cast<int>(rejection.status);
    }
}

class AccountServiceTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_GE(sodium_init(), 0); }

    void enrol() {
        accounts.signUp(email, password, "Aiko", home);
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
    AccountService accounts{folder.path() + "/accounts",
                            {},
                            [this](const Letter& letter) { letters.push_back(letter); },
                            [this] { return now; }};
};

TEST_F(AccountServiceTest, OnlyAConfirmedAddressSignsInAndItsCaseDoesNotMatter) {
    accounts.signUp("Aiko@Example.org", password, "Aiko'); DROP TABLE users;--", home);
    EXPECT_EQ(signIn(password), 403);
    EXPECT_EQ(confirm(letters.at(0).code), 200);
    EXPECT_EQ(confirm(letters.at(0).code), 400);
    EXPECT_EQ(accounts.authenticate(accounts.signIn("AIKO@example.org", password, home).access).name,
              "Aiko'); DROP TABLE users;--");
    EXPECT_EQ(signUp(password), 409);
}

TEST_F(AccountServiceTest, ASignUpNamesEveryFieldAtFault) {
    try {
        accounts.signUp("a@b.c\nTo: d", "plain", " ", home);
        FAIL();
    } catch (const Rejection& rejection) {
        EXPECT_EQ(rejection.errors.size(), 3u);
    }
}

TEST_F(AccountServiceTest, ACodeDiesOfGuessingOrOfAgeAndSigningUpAgainSendsAnother) {
    ASSERT_EQ(signUp(password), 200);
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(confirm("guess" + std::to_string(guess), elsewhere), 400);
    EXPECT_EQ(confirm(letters.back().code), 400);

    ASSERT_EQ(signUp(password), 200);
    now += 16min;
    EXPECT_EQ(confirm(letters.back().code), 400);

    ASSERT_EQ(signUp(password), 200);
    EXPECT_EQ(confirm(letters.back().code), 200);
}

TEST_F(AccountServiceTest, ANewSignUpReplacesAPendingOneWhoseCodeThenDies) {
    ASSERT_EQ(signUp(password), 200);
    const std::string aikosFirst = letters.back().code;
    ASSERT_EQ(signUp("Stranger-1", elsewhere, "Mallory"), 200);
    EXPECT_EQ(letters.back().to, email);
    EXPECT_THAT(letters.back().note, HasSubstr("\"Mallory\""));
    const std::string strangers = letters.back().code;
    EXPECT_EQ(confirm(aikosFirst), 400);

    ASSERT_EQ(signUp(password), 200);
    EXPECT_EQ(confirm(strangers), 400);
    EXPECT_EQ(confirm(letters.back().code), 200);
    EXPECT_EQ(signIn("Stranger-1"), 400);
    EXPECT_EQ(signIn(password), 200);
    EXPECT_EQ(signUp(password, elsewhere), 409);
}

// Each attempt of a stranger's, from another address, once its own allowance is spent.
TEST_F(AccountServiceTest, AStrangersAttemptsSlowDownOnlyTheStranger) {
    ASSERT_EQ(signUp(password), 200);
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(confirm("guess" + std::to_string(guess), elsewhere), 400);
    ASSERT_EQ(signUp(password), 200);
    EXPECT_EQ(confirm("guess", elsewhere), 429);
    EXPECT_EQ(confirm(letters.back().code), 200);

    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(signIn("wrong", elsewhere), 400);
    EXPECT_EQ(signIn(password, elsewhere), 429);
    EXPECT_EQ(signIn(password), 200);

    const std::string other = "goro@example.org";
    const auto signUpOther = [&](const char* from) {
        return statusOf([&] { accounts.signUp(other, password, "Goro", from); });
    };
    for (int count = 0; count < 5; ++count) EXPECT_EQ(signUpOther(elsewhere), 200);
    EXPECT_EQ(signUpOther(elsewhere), 429);
    EXPECT_EQ(signUpOther(home), 200);
}

TEST_F(AccountServiceTest, FailedSignInsAreSlowedMoreAndMore) {
    enrol();
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(signIn("wrong"), 400);
    EXPECT_EQ(signIn(password), 429);
    now += 2s;
    EXPECT_EQ(signIn("wrong"), 400);
    now += 2s;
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
    EXPECT_EQ(refresh({first.access, otherDevice.refresh}), 401);
    now += 15min;
    EXPECT_EQ(use(first.access), 401);

    const TokenPair second = accounts.refresh(first);
    EXPECT_EQ(use(second.access), 200);
    EXPECT_EQ(refresh(first), 401);
    EXPECT_EQ(refresh(otherDevice), 200);
    now += std::chrono::days(90);
    EXPECT_EQ(refresh(second), 401);
}

TEST_F(AccountServiceTest, ASpentPairOpensNothingAndItsSuccessorEverything) {
    enrol();
    const TokenPair spent = accounts.signIn(email, password, home);
    const TokenPair fresh = accounts.refresh(spent);
    EXPECT_EQ(use(spent.access), 401);
    EXPECT_EQ(refresh(spent), 401);
    EXPECT_EQ(accounts.authenticate(fresh.access).email, email);
    EXPECT_EQ(refresh(fresh), 200);
}

TEST_F(AccountServiceTest, ResetCodesTellNothingOfWhoIsKnownAndCannotFloodAnAddress) {
    enrol();
    accounts.sendResetCode("nobody@example.org", home);
    EXPECT_EQ(letters.size(), 1u);
    for (int count = 0; count < 4; ++count) accounts.sendResetCode(email, home);
    EXPECT_EQ(statusOf([&] { accounts.sendResetCode(email, home); }), 429);
    EXPECT_EQ(letters.size(), 5u);
}

TEST_F(AccountServiceTest, NoPasswordOrTokenIsStoredInTheClear) {
    enrol();
    const TokenPair pair = accounts.signIn(email, password, home);
    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) stored += *readWholeFile(file.path());
    EXPECT_THAT(stored, HasSubstr("$argon2id$"));
    for (const auto& secret : {std::string(password), pair.access, pair.refresh})
        EXPECT_THAT(stored, Not(HasSubstr(secret)));
}

} // namespace
} // namespace kestrava::server
