// Slows down repeated attempts at something: the first few are free, then each must wait twice as long as the last.
#pragma once

#include <chrono>
#include <list>
#include <string>
#include <unordered_map>

namespace kestrava::server {

using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

// Keeps at most `capacity` records, so that attempts under ever new names cannot fill the memory: a record is
// forgotten an hour after its last wait ends, or sooner when the table is full and it is the longest untouched.
// Not for several threads at once.
class Throttle {
public:
    Throttle(int freeAttempts, std::chrono::seconds firstWait, std::size_t capacity = 65'536)
        : freeAttempts(freeAttempts), firstWait(firstWait), capacity(capacity) {}

    // Counts an attempt and returns zero, or returns how long it has yet to wait.
    std::chrono::seconds attempt(const std::string& key, WallTime now);
    void forgive(const std::string& key);
    std::size_t size() const { return records.size(); }

private:
    struct Record {
        std::string key;
        int attempts = 0;
        WallTime nextAllowed;
    };
    using Order = std::list<Record>; // the last touched first

    Record& recordOf(const std::string& key, WallTime now);

    int freeAttempts;
    std::chrono::seconds firstWait;
    std::size_t capacity;
    Order order;
    std::unordered_map<std::string_view, Order::iterator> records;
    WallTime nextSweep;
};

} // namespace kestrava::server
