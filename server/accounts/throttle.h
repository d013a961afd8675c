// Slows down repeated attempts at something: the first few are free, then each must wait twice as long as the last.
#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

namespace kestrava::server {

using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

// Not for several threads at once.
class Throttle {
public:
    Throttle(int freeAttempts, std::chrono::seconds firstWait) : freeAttempts(freeAttempts), firstWait(firstWait) {}

    // Counts an attempt and returns zero, or returns how long it has yet to wait.
    std::chrono::seconds attempt(const std::string& key, WallTime now);
    void forgive(const std::string& key) { records.erase(key); }

private:
    struct Record {
        int attempts = 0;
        WallTime nextAllowed;
    };

    int freeAttempts;
    std::chrono::seconds firstWait;
    std::unordered_map<std::string, Record> records;
    WallTime nextSweep;
};

} // namespace kestrava::server
