// A thin cover for SQLite. Values reach a statement only as bound parameters. Failures throw.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace kestrava::server {

class Statement {
public:
    Statement(sqlite3* connection, const char* sql);

    void bind(std::int64_t number);
    void bind(std::string_view text);

    // Moves to the next row; false after the last.
    bool step();
    std::int64_t number(int column) const;
    std::string text(int column) const;

private:
    sqlite3* connection;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
    int boundCount = 0;
};

// Not for several threads at once.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    void runScript(const char* sql);

    template <class... Parameters>
    Statement query(const char* sql, const Parameters&... parameters) {
        Statement statement(connection.get(), sql);
        (statement.bind(parameters), ...);
        return statement;
    }

    // Returns the number of rows changed.
    template <class... Parameters>
    int change(const char* sql, const Parameters&... parameters) {
        query(sql, parameters...).step();
        return changedRows();
    }

private:
    int changedRows() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace kestrava::server
