// Users, their codes, tokens and clans. Every operation may be called from any thread, and throws a Rejection when it
// is not granted. Attempts at an account are slowed down for each network address apart (`from`), so that a stranger's
// attempts slow down nobody else, and for all addresses together, where an owner would not be held by them: guesses at
// a code from the addresses that signed up for it, and sign-ins from where the account has signed in before, are slowed
// only apart.
#pragma once

#include "accounts/database.h"
#include "accounts/outbox.h"
#include "accounts/throttle.h"

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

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

    // Until an address is confirmed, each sign-up for it waits beside the others with a code of its own, which is
    // mailed. The first to be confirmed takes the address, and the others end then.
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
    };

    // These expect the lock to be held.
    std::optional<Credentials> findCredentials(const std::string& email);
    // The hashes of the passwords of a few sign-ups waiting for the address: those made from `from` first, then the
    // newest first.
    std::vector<std::string> waitingPasswords(const std::string& email, const std::string& from);
    bool signedUpFrom(const std::string& email, const std::string& from);
    bool signedInFrom(std::int64_t userId, const std::string& from);
    void pass(Throttle& throttle, const std::string& attempt);
    void forgetExpired();
    std::int64_t timeIn(std::chrono::seconds span = {}) const;

    std::mutex mutex;
    Database database;
    Lifetimes lifetimes;
    Post post;
    Clock clock;
    // From one address at one account.
    Throttle signIns{5, std::chrono::seconds(2)};
    // At an account that exists, from every address where it has not signed in before.
    Throttle accountSignIns{20, std::chrono::seconds(1)};
    // Letters caused by one address, whatever the mailbox, and reset codes sent to one mailbox.
    Throttle addressLetters{5, std::chrono::seconds(60)};
    Throttle mailboxLetters{5, std::chrono::seconds(60)};
    // Guesses at an address's codes from one network address, and from all that made none of its sign-ups.
    Throttle confirmations{5, std::chrono::seconds(60)};
    Throttle strangersConfirmations{10, std::chrono::seconds(1)};
    // Checked against when an address is unknown, so that the answer takes as long as for a known one.
    std::string decoyHash;
};

} // namespace kestrava::server
