/*
 * Keeps player accounts in an SQLite database: a sign-up waits until its mailed code is entered,
 * then becomes a user who can sign in, refresh a session and choose a clan. Entry points normalise
 * the email, spend throttle allowances, then read or change rows, and refuse by throwing a
 * Rejection. One mutex covers the database and the throttles; the private helpers take no lock and
 * count on the caller holding it. signUp and signIn release it while they work on password hashes,
 * so what they read before that may have changed afterwards. Codes and tokens are stored as
 * fingerprints, and their plain text goes out only in the letter or the returned pair.
 */
#include "accounts/account_service.h"

#include "accounts/field_rules.h"
#include "accounts/rejection.h"
#include "accounts/secrets.h"

#include <fmt/format.h>

#include <algorithm>

namespace kestrava::server {
namespace {

constexpr int sessionsPerUser = 16;
constexpr int placesPerUser = 16;
// Strangers may sign an address up many times over, and a sign-in must not cost a hash for each.
constexpr int waitingPasswordsChecked = 4;
// A place unused for longer than this keeps its row, but signedInFrom no longer counts it as
// known.
constexpr auto placeMemory = std::chrono::days(90);

// Times are milliseconds since 1970. Ids are never used twice, as games keep them. Users are all confirmed: a sign-up
// waits in sign_ups until its code is entered.
constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS users (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        email TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL,
        password_hash TEXT NOT NULL,
        confirm_by INTEGER, -- null once confirmed
        clan INTEGER);
    CREATE TABLE IF NOT EXISTS sign_ups (
        email TEXT NOT NULL,
        name TEXT NOT NULL,
        password_hash TEXT NOT NULL,
        code_hash TEXT NOT NULL,
        expires INTEGER NOT NULL,
        origin TEXT NOT NULL); -- the network address it came from
    CREATE INDEX IF NOT EXISTS sign_ups_by_email ON sign_ups (email);
    CREATE INDEX IF NOT EXISTS sign_ups_by_deadline ON sign_ups (expires);
    CREATE TABLE IF NOT EXISTS reset_codes (
        user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        hash TEXT NOT NULL,
        expires INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS reset_codes_by_deadline ON reset_codes (expires);
    CREATE TABLE IF NOT EXISTS sign_in_places (
        user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        address TEXT NOT NULL,
        last_used INTEGER NOT NULL,
        PRIMARY KEY (user_id, address));
    CREATE TABLE IF NOT EXISTS sessions (
        user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        access_hash TEXT NOT NULL UNIQUE,
        access_expires INTEGER NOT NULL,
        refresh_hash TEXT NOT NULL,
        refresh_expires INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS sessions_by_user ON sessions (user_id);
)";

// Files of earlier versions kept a waiting sign-up as a user, with one code for each user and purpose.
constexpr const char* earlierCodes = R"(
    BEGIN;
    INSERT INTO sign_ups SELECT email, name, password_hash, hash, expires, '' FROM users JOIN codes ON user_id = id
        WHERE confirm_by IS NOT NULL AND purpose = 'confirm';
    INSERT INTO reset_codes SELECT user_id, hash, expires FROM codes WHERE purpose = 'reset';
    DELETE FROM codes;
    DELETE FROM users WHERE confirm_by IS NOT NULL;
    DROP TABLE codes;
    COMMIT;
)";

// Shared by refresh and authenticate, so an unknown token and an expired one get the same answer.
Rejection sessionOver() {
    return {Status::Unauthorized, "Your session has ended. Please sign in again"};
}

// What a throttle counts: attempts at one account from one network address.
std::string attempt(const std::string& from, const std::string& email) {
    // The line break keeps pairs apart: without it, "1" with "23" and "12" with "3" would share
    // one count.
    return from + '\n' + email;
}

} // namespace

// The decoy is the hash of a random token that is kept nowhere, made once here so that signIn can
// check a password even when there is no account.
AccountService::AccountService(const std::filesystem::path& databaseFile, Lifetimes lifetimes, Post post, Clock clock)
    : database(databaseFile),
      lifetimes(lifetimes),
      post(std::move(post)),
      clock(std::move(clock)),
      decoyHash(hashPassword(drawToken())) {
    database.runScript(schema);
    // The schema must have run first, since the script copies into sign_ups and reset_codes. It
    // ends by dropping codes, so the next start finds no such table and skips it.
    if (database.query("SELECT 1 FROM sqlite_master WHERE name = 'codes'").step()) database.runScript(earlierCodes);
}

void AccountService::signUp(const std::string& typedEmail, const std::string& password, const std::string& username,
                            const std::string& from) {
    checkSignUp(typedEmail, password, username);
    const std::string email = checkedEmail(typedEmail);
    const Rejection taken{Status::Conflict, "An account with this email already exists"};

    std::unique_lock lock(mutex);
    forgetExpired();
    if (findCredentials(email)) throw taken;
    // Not bounded for the mailbox, as a stranger would then keep its owner from signing up.
    pass(addressLetters, from);
    // Hashing a password is slow by design, and other requests need not wait for it.
    lock.unlock();
    const std::string hash = hashPassword(password);

    // Whoever signs up gains nothing without the mailbox, and takes nothing from an earlier sign-up: each code
    // confirms its own, and goes to the mailbox's owner with the name it is for.
    lock.lock();
    // Asked again because another request may have confirmed this email while the lock was
    // released.
    if (findCredentials(email)) throw taken;
    Letter letter{
        email, "Your Kestrava verification code", drawCode(),
        fmt::format("It confirms the sign-up of the player \"{}\". If that was not you, do not enter it.", username)};
    database.change("INSERT INTO sign_ups VALUES (?, ?, ?, ?, ?, ?)", email, username, hash, fingerprint(letter.code),
                    timeIn(lifetimes.code), from);
    // Posted after the insert, so a code that could not be stored is not mailed.
    post(letter);
}

// Turns one waiting sign-up into a user. Expired rows are deleted first, so every row the later
// queries see still has a valid code.
void AccountService::confirmEmail(const std::string& typedEmail, const std::string& code, const std::string& from) {
    const std::string email = checkedEmail(typedEmail);
    const std::lock_guard lock(mutex);
    forgetExpired();
    pass(confirmations, attempt(from, email));
    // An address that signed up is held up by nobody else's guesses, and its own reach only its own codes. The others
    // share one allowance.
    const bool signedUp = signedUpFrom(email, from);
    if (!signedUp) pass(strangersConfirmations, email);

    // From an address that signed up, only its own sign-ups are compared; from elsewhere the
    // origin is left open and all those waiting for the email are.
    auto row = database.query("SELECT rowid, code_hash FROM sign_ups WHERE email = ?1 AND (?2 = '' OR origin = ?2)",
                              email, signedUp ? from : std::string());
    std::optional<std::int64_t> confirmed;
    bool waiting = false;
    const std::string typed = fingerprint(typedCode(code));
    while (row.step()) {
        waiting = true;
        if (row.text(1) == typed) confirmed = row.number(0);
    }
    // No row at all means that the sign-up lapsed, was confirmed already or never existed; a row
    // with another code is merely a wrong guess.
    if (!waiting) throw Rejection{Status::BadRequest, "That code is no longer valid. Sign up again to get a new one"};
    if (!confirmed) throw Rejection{Status::BadRequest, "That code is not right"};

    database.change("INSERT INTO users (email, name, password_hash) SELECT email, name, password_hash FROM sign_ups "
                    "WHERE rowid = ?",
                    *confirmed);
    // Removes the rival sign-ups too. If one were confirmed later, its insert would break the
    // UNIQUE email in users.
    database.change("DELETE FROM sign_ups WHERE email = ?", email);
    confirmations.forgive(attempt(from, email));
}

void AccountService::sendResetCode(const std::string& typedEmail, const std::string& from) {
    const std::string email = checkedEmail(typedEmail);
    const std::lock_guard lock(mutex);
    forgetExpired();
    pass(addressLetters, from);
    pass(mailboxLetters, email);
    const auto user = findCredentials(email);
    // Returns silently, after the same throttles as for a known email, so the caller is not told
    // whether an account exists. Earlier reset codes stay in the table until they expire.
    if (!user) return;
    Letter letter{email, "Your Kestrava password reset code", drawCode()};
    database.change("INSERT INTO reset_codes VALUES (?, ?, ?)", user->userId, fingerprint(letter.code),
                    timeIn(lifetimes.code));
    post(letter);
}

TokenPair AccountService::signIn(const std::string& typedEmail, const std::string& password, const std::string& from) {
    const std::string email = checkedEmail(typedEmail);
    std::unique_lock lock(mutex);
    // Counted before the check, so that guesses made side by side count too.
    pass(signIns, attempt(from, email));
    const auto user = findCredentials(email);
    // Places the user has signed in from skip the allowance for the whole account, so strangers
    // who use it up do not lock the owner out there.
    if (user && !signedInFrom(user->userId, from)) pass(accountSignIns, email);
    const std::vector<std::string> waiting = user ? std::vector<std::string>() : waitingPasswords(email, from);
    lock.unlock();

    if (!user) {
        // Its own password names the sign-up that waits for its code; any other is as wrong as for an unknown address.
        const bool waits =
            std::ranges::any_of(waiting, [&](const std::string& hash) { return passwordMatches(hash, password); });
        // An unknown email still costs one password check, so a quick answer does not give away
        // that there is no account.
        if (waiting.empty()) passwordMatches(decoyHash, password);
        if (!waits) throw Rejection{Status::BadRequest, "Wrong email or password"};
        throw Rejection{Status::Forbidden, "This email is not confirmed yet. Sign up again to get a new code"};
    }
    if (!passwordMatches(user->passwordHash, password)) throw Rejection{Status::BadRequest, "Wrong email or password"};

    lock.lock();
    signIns.forgive(attempt(from, email));
    // The primary key is user and address, so a repeated sign-in renews last_used instead of
    // adding a row.
    database.change("REPLACE INTO sign_in_places VALUES (?, ?, ?)", user->userId, from, timeIn());
    // In SQLite, LIMIT -1 means no limit, so this deletes all rows after the 16 most recently
    // used: of 17 places, the oldest goes.
    database.change("DELETE FROM sign_in_places WHERE rowid IN (SELECT rowid FROM sign_in_places WHERE user_id = ? "
                    "ORDER BY last_used DESC LIMIT -1 OFFSET ?)",
                    user->userId, placesPerUser);

    TokenPair pair{drawToken(), drawToken()};
    // Leaves at most 15 sessions, those whose refresh tokens last longest, so that the insert
    // below makes 16.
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
    // One UPDATE both checks and replaces the pair. Both tokens must belong to the same session,
    // and a pair already spent matches no row. The access token's own expiry is not asked, as
    // refreshing is meant for when it has run out.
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
    // The separate IS NOT NULL column tells a user who has no clan stored from one whose clan is
    // 0.
    if (row.number(3)) user.clan = static_cast<int>(row.number(4));
    return user;
}

void AccountService::setClan(std::int64_t userId, int clan) {
    // Besides 0 to 2, -1 is accepted and stored as a number, so authenticate then returns a clan
    // of -1 rather than none.
    if (clan < -1 || clan > 2) throw Rejection{Status::BadRequest, "There is no such clan"};
    const std::lock_guard lock(mutex);
    database.change("UPDATE users SET clan = ? WHERE id = ?", clan, userId);
}

std::optional<AccountService::Credentials> AccountService::findCredentials(const std::string& email) {
    auto row = database.query("SELECT id, password_hash FROM users WHERE email = ?", email);
    if (!row.step()) return std::nullopt;
    return Credentials{row.number(0), row.text(1)};
}

// Sign-ups from the caller's own address come first, then the newest. With six waiting, the oldest
// of them the caller's, that one and the three newest others are returned. Expiry is tested here
// because signIn does not call forgetExpired.
std::vector<std::string> AccountService::waitingPasswords(const std::string& email, const std::string& from) {
    std::vector<std::string> hashes;
    for (auto row = database.query("SELECT password_hash FROM sign_ups WHERE email = ? AND expires > ? "
                                   "ORDER BY origin = ? DESC, rowid DESC LIMIT ?",
                                   email, timeIn(), from, waitingPasswordsChecked);
         row.step();)
        hashes.push_back(row.text(0));
    return hashes;
}

// Does not look at expiry, so forgetExpired must have run under the same lock.
bool AccountService::signedUpFrom(const std::string& email, const std::string& from) {
    return database.query("SELECT 1 FROM sign_ups WHERE email = ? AND origin = ?", email, from).step();
}

bool AccountService::signedInFrom(std::int64_t userId, const std::string& from) {
    return database
        .query("SELECT 1 FROM sign_in_places WHERE user_id = ? AND address = ? AND last_used > ?", userId, from,
               timeIn(-std::chrono::duration_cast<std::chrono::seconds>(placeMemory)))
        .step();
}

// Throws when the throttle asks for a wait, which ends the calling method before its later steps.
// Allowances passed earlier in that method stay spent.
void AccountService::pass(Throttle& throttle, const std::string& attempt) {
    if (const auto wait = throttle.attempt(attempt, clock()); wait.count() > 0)
        throw Rejection{Status::TooManyRequests, fmt::format("Too many attempts. Try again in {} s", wait.count())};
}

// A row expiring exactly now is deleted, which matches the queries that demand expires > now.
// Sessions are not cleared here; their queries test the expiry and signIn caps their number.
void AccountService::forgetExpired() {
    database.change("DELETE FROM sign_ups WHERE expires <= ?", timeIn());
    database.change("DELETE FROM reset_codes WHERE expires <= ?", timeIn());
}

// Without a span this gives the present, and a negative span reaches back: 90 days is 7,776,000 s,
// or 7,776,000,000 in the milliseconds the tables hold.
std::int64_t AccountService::timeIn(std::chrono::seconds span) const {
    return (clock() + span).time_since_epoch().count();
}

} // namespace kestrava::server
