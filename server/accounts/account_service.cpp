#include "accounts/account_service.h"

#include "accounts/field_rules.h"
#include "accounts/rejection.h"
#include "accounts/secrets.h"

#include <fmt/format.h>

namespace kestrava::server {
namespace {

constexpr int triesPerCode = 5;
constexpr int sessionsPerUser = 16;

// Times are milliseconds since 1970. Ids are never used twice, as games keep them.
constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS users (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        email TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL,
        password_hash TEXT NOT NULL,
        confirm_by INTEGER, -- null once confirmed
        clan INTEGER);
    CREATE INDEX IF NOT EXISTS users_by_deadline ON users (confirm_by);
    CREATE TABLE IF NOT EXISTS codes (
        user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        purpose TEXT NOT NULL,
        hash TEXT NOT NULL,
        expires INTEGER NOT NULL,
        tries_left INTEGER NOT NULL,
        PRIMARY KEY (user_id, purpose));
    CREATE TABLE IF NOT EXISTS sessions (
        user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        access_hash TEXT NOT NULL UNIQUE,
        access_expires INTEGER NOT NULL,
        refresh_hash TEXT NOT NULL,
        refresh_expires INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS sessions_by_user ON sessions (user_id);
)";

Rejection sessionOver() {
    return {Status::Unauthorized, "Your session has ended. Please sign in again"};
}

// What a throttle counts: attempts at one account from one network address.
std::string attempt(const std::string& from, const std::string& email) {
    return from + '\n' + email;
}

} // namespace

AccountService::AccountService(const std::filesystem::path& databaseFile, Lifetimes lifetimes, Post post, Clock clock)
    : database(databaseFile),
      lifetimes(lifetimes),
      post(std::move(post)),
      clock(std::move(clock)),
      decoyHash(hashPassword(drawToken())) {
    database.runScript(schema);
}

void AccountService::signUp(const std::string& typedEmail, const std::string& password, const std::string& username,
                            const std::string& from) {
    checkSignUp(typedEmail, password, username);
    const std::string email = checkedEmail(typedEmail);
    const Rejection taken{Status::Conflict, "An account with this email already exists"};

    std::unique_lock lock(mutex);
    forgetExpired();
    if (const auto earlier = findCredentials(email); earlier && earlier->confirmed) throw taken;
    pass(letters, attempt(from, email));
    lock.unlock();
    const std::string hash = hashPassword(password);

    // Whoever signed up before cannot hold the address, and whoever signs up now gains nothing without the mailbox:
    // the earlier code dies, and the new one goes to the mailbox's owner, with the name it is for.
    lock.lock();
    const int written = database.change(
        "INSERT INTO users (email, name, password_hash, confirm_by) VALUES (?1, ?2, ?3, ?4) ON CONFLICT (email) "
        "DO UPDATE SET name = ?2, password_hash = ?3, confirm_by = ?4 WHERE confirm_by IS NOT NULL",
        email, username, hash, timeIn(lifetimes.code));
    if (written == 0) throw taken;
    const std::string note =
        fmt::format("It confirms the sign-up of the player \"{}\". If that was not you, do not enter it.", username);
    sendCode(findCredentials(email)->userId, {email, "Your Kestrava verification code", {}, note}, "confirm");
}

void AccountService::confirmEmail(const std::string& typedEmail, const std::string& code, const std::string& from) {
    const std::string email = checkedEmail(typedEmail);
    const std::lock_guard lock(mutex);
    pass(confirmations, attempt(from, email));
    const auto user = findCredentials(email);
    const bool mayTry = user && database.change("UPDATE codes SET tries_left = tries_left - 1 WHERE user_id = ? "
                                                "AND purpose = 'confirm' AND expires > ? AND tries_left > 0",
                                                user->userId, timeIn()) == 1;
    if (!mayTry) throw Rejection{Status::BadRequest, "That code is no longer valid. Sign up again to get a new one"};

    if (database.change("DELETE FROM codes WHERE user_id = ? AND purpose = 'confirm' AND hash = ?", user->userId,
                        fingerprint(code)) == 0)
        throw Rejection{Status::BadRequest, "That code is not right"};
    database.change("UPDATE users SET confirm_by = NULL WHERE id = ?", user->userId);
    confirmations.forgive(attempt(from, email));
}

void AccountService::sendResetCode(const std::string& typedEmail, const std::string& from) {
    const std::string email = checkedEmail(typedEmail);
    const std::lock_guard lock(mutex);
    pass(letters, attempt(from, email));
    if (const auto user = findCredentials(email); user && user->confirmed)
        sendCode(user->userId, {email, "Your Kestrava password reset code"}, "reset");
}

TokenPair AccountService::signIn(const std::string& typedEmail, const std::string& password, const std::string& from) {
    const std::string email = checkedEmail(typedEmail);
    std::unique_lock lock(mutex);
    // Counted before the check, so that guesses made side by side count too.
    pass(signIns, attempt(from, email));
    const auto user = findCredentials(email);
    lock.unlock();

    if (!passwordMatches(user ? user->passwordHash : decoyHash, password) || !user)
        throw Rejection{Status::BadRequest, "Wrong email or password"};

    lock.lock();
    signIns.forgive(attempt(from, email));
    if (!user->confirmed)
        throw Rejection{Status::Forbidden, "This email is not confirmed yet. Sign up again to get a new code"};

    TokenPair pair{drawToken(), drawToken()};
    database.change("DELETE FROM sessions WHERE rowid IN (SELECT rowid FROM sessions WHERE user_id = ? "
                    "ORDER BY refresh_expires DESC LIMIT -1 OFFSET ?)",
                    user->userId, sessionsPerUser - 1);
    database.change("INSERT INTO sessions VALUES (?, ?, ?, ?, ?)", user->userId, fingerprint(pair.access),
                    timeIn(lifetimes.accessToken), fingerprint(pair.refresh), timeIn(lifetimes.refreshToken));
    return pair;
}

TokenPair AccountService::refresh(const TokenPair& spent) {
    TokenPair pair{drawToken(), drawToken()};
    const std::lock_guard lock(mutex);
    const int rotated = database.change(
        "UPDATE sessions SET access_hash = ?, access_expires = ?, refresh_hash = ?, refresh_expires = ? "
        "WHERE access_hash = ? AND refresh_hash = ? AND refresh_expires > ?",
        fingerprint(pair.access), timeIn(lifetimes.accessToken), fingerprint(pair.refresh),
        timeIn(lifetimes.refreshToken), fingerprint(spent.access), fingerprint(spent.refresh), timeIn());
    if (rotated == 0) throw sessionOver();
    return pair;
}

User AccountService::authenticate(const std::string& accessToken) {
    const std::lock_guard lock(mutex);
    auto row = database.query("SELECT id, name, email, clan IS NOT NULL, clan FROM sessions JOIN users ON id = user_id "
                              "WHERE access_hash = ? AND access_expires > ?",
                              fingerprint(accessToken), timeIn());
    if (!row.step()) throw sessionOver();
    User user{row.number(0), row.text(1), row.text(2)};
    if (row.number(3)) user.clan = static_cast<int>(row.number(4));
    return user;
}

void AccountService::setClan(std::int64_t userId, int clan) {
    if (clan < -1 || clan > 2) throw Rejection{Status::BadRequest, "There is no such clan"};
    const std::lock_guard lock(mutex);
    database.change("UPDATE users SET clan = ? WHERE id = ?", clan, userId);
}

std::optional<AccountService::Credentials> AccountService::findCredentials(const std::string& email) {
    auto row = database.query("SELECT id, password_hash, confirm_by IS NULL FROM users WHERE email = ?", email);
    if (!row.step()) return std::nullopt;
    return Credentials{row.number(0), row.text(1), row.number(2) != 0};
}

void AccountService::sendCode(std::int64_t userId, const Letter& letter, const char* purpose) {
    Letter sent = letter;
    sent.code = drawCode();
    database.change("REPLACE INTO codes VALUES (?, ?, ?, ?, ?)", userId, purpose, fingerprint(sent.code),
                    timeIn(lifetimes.code), triesPerCode);
    post(sent);
}

void AccountService::pass(Throttle& throttle, const std::string& attempt) {
    if (const auto wait = throttle.attempt(attempt, clock()); wait.count() > 0)
        throw Rejection{Status::TooManyRequests, fmt::format("Too many attempts. Try again in {} s", wait.count())};
}

void AccountService::forgetExpired() {
    database.change("DELETE FROM users WHERE confirm_by <= ?", timeIn());
    database.change("DELETE FROM codes WHERE expires <= ?", timeIn());
}

std::int64_t AccountService::timeIn(std::chrono::seconds span) const {
    return (clock() + span).time_since_epoch().count();
}

} // namespace kestrava::server
