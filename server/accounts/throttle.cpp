#include "accounts/throttle.h"

#include <algorithm>

namespace kestrava::server {

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::seconds longestWait = 15min;
constexpr auto memory = 1h;
constexpr int maxDoublings = 16;

} // namespace

std::chrono::seconds Throttle::attempt(const std::string& key, WallTime now) {
    if (now >= nextSweep) {
        nextSweep = now + 1min;
        std::erase_if(records, [&](const auto& entry) { return now - entry.second.nextAllowed > memory; });
    }

    Record& record = records[key];
    if (now < record.nextAllowed) return std::chrono::ceil<std::chrono::seconds>(record.nextAllowed - now);

    const int doublings = ++record.attempts - freeAttempts;
    record.nextAllowed = now;
    if (doublings >= 0)
        record.nextAllowed += std::min(firstWait * (1 << std::min(doublings, maxDoublings)), longestWait);
    return 0s;
}

} // namespace kestrava::server
