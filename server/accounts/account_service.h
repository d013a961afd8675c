// Users, their codes, tokens and clans. Every operation may be called from any thread, and throws a Rejection when it
// is not granted. Attempts at an account are slowed down for each network address apart (`from`), so that a stranger's
// attempts slow down nobody else.
#pragma once

#include "accounts/database.h"
#include "accounts/outbox.h"
#include "accounts/throttle.h"

#include <functional>
#include <mutex>
#include <optional>

namespace kestrava::server {

struct Lifetimes {
    std::chrono::seconds accessToken = std::chrono::minutes(15);
    std::chrono::seconds refreshToken = std::chrono::days(90);
    std::chrono::seconds code = std::chrono::minutes(15);
};

struct TokenPair {
    std::string access;
    std::string refresh;
};

struct User {
    std::int64_t id = 0;
    std::string name;
    std::string email;
    // None until a clan record has been written; -1 when it has been cleared.
    std::optional<int> clan;
};

class AccountService {
public:
    using Clock = std::function<WallTime()>;
    using Post = std::function<void(const Letter&)>;

    AccountService(const std::filesystem::path& databaseFile, Lifetimes lifetimes, Post post, Clock clock);

    // A sign-up for an address that was never confirmed replaces the one before, whose code then no longer works, and
    // sends a new code.
    void signUp(const std::string& email, const std::string& password, const std::string& username,
                const std::string& from);
    void confirmEmail(const std::string& email, const std::string& code, const std::string& from);
    // Answers alike whether or not the address is known.
    void sendResetCode(const std::string& email, const std::string& from);

    TokenPair signIn(const std::string& email, const std::string& password, const std::string& from);
    // Spends the pair: neither of its tokens works afterwards.
    TokenPair refresh(const TokenPair& pair);
    User authenticate(const std::string& accessToken);

    void setClan(std::int64_t userId, int clan);

private:
    struct Credentials {
        std::int64_t userId = 0;
        std::string passwordHash;
        bool confirmed = false;
    };

    // These expect the lock to be held.
    std::optional<Credentials> findCredentials(const std::string& email);
    void sendCode(std::int64_t userId, const Letter& letter, const char* purpose);
    void pass(Throttle& throttle, const std::string& attempt);
    void forgetExpired();
    std::int64_t timeIn(std::chrono::seconds span = {}) const;

    std::mutex mutex;
    Database database;
    Lifetimes lifetimes;
    Post post;
    Clock clock;
    Throttle signIns{5, std::chrono::seconds(2)};
    Throttle letters{5, std::chrono::seconds(60)};
    // Guesses at a confirmation code. A code also dies of five wrong ones, but from one address the next code is
    // then out of reach for longer than it lives.
    Throttle confirmations{5, std::chrono::seconds(60)};
    // Checked against when an address is unknown, so that the answer takes as long as for a known one.
    std::string decoyHash;
};

} // namespace kestrava::server
