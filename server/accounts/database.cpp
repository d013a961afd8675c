/*
 * Wraps an SQLite connection and its prepared statements so that both are released by their owners
 * and errors become exceptions. A statement is prepared, bound from left to right, stepped, and
 * then read column by column. It borrows the connection, so it must be gone before its Database
 * is.
 */
#include "accounts/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace kestrava::server {
namespace {

void check(sqlite3* connection, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
}

} // namespace

Statement::Statement(sqlite3* connection, const char* sql)
    : connection(connection), statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    check(connection, sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr));
    statement.reset(prepared);
}

void Statement::bind(std::int64_t number) {
    check(connection, sqlite3_bind_int64(statement.get(), ++boundCount, number));
}

void Statement::bind(std::string_view text) {
    // An empty view may hold a null pointer, which SQLite would bind as NULL instead of empty
    // text. SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text need not outlive
    // the call.
    check(connection, sqlite3_bind_text64(statement.get(), ++boundCount, text.empty() ? "" : text.data(), text.size(),
                                          SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Statement::step() {
    const int result = sqlite3_step(statement.get());
    check(connection, result);
    return result == SQLITE_ROW;
}

std::int64_t Statement::number(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

std::string Statement::text(int column) const {
    const auto* characters = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    // The length is asked for after the text, since fetching the text may convert the value. NULL
    // reads as an empty string.
    return characters ? std::string(characters, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails, so it is owned before the
    // check can throw.
    connection.reset(opened);
    check(opened, result);
    // SQLite keeps the foreign key setting per connection, so it is set at each opening.
    runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
}

void Database::runScript(const char* sql) {
    check(connection.get(), sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

int Database::changedRows() const {
    return sqlite3_changes(connection.get());
}

} // namespace kestrava::server
