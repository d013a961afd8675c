/*
 * Holds the records in a list, last touched first, and finds them through an index whose keys are
 * views of the strings inside those records. A record must therefore leave the index before it
 * leaves the list.
 */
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
    Record& record = recordOf(key, now);
    // An attempt made too early is not counted and does not lengthen the wait.
    if (now < record.nextAllowed) return std::chrono::ceil<std::chrono::seconds>(record.nextAllowed - now);

    // With 3 free attempts and a first wait of 10 s, the third sets 10 s, the fourth 20 s, and so
    // on up to longestWait. The capped shift cannot overflow.
    const int doublings = ++record.attempts - freeAttempts;
    record.nextAllowed = now;
    if (doublings >= 0)
        record.nextAllowed += std::min(firstWait * (1 << std::min(doublings, maxDoublings)), longestWait);
    return 0s;
}

void Throttle::forgive(const std::string& key) {
    if (const auto found = records.find(key); found != records.end()) {
        const auto place = found->second;
        records.erase(found);
        order.erase(place);
    }
}

Throttle::Record& Throttle::recordOf(const std::string& key, WallTime now) {
    if (now >= nextSweep) {
        nextSweep = now + 1min;
        std::erase_if(order, [&](const Record& record) {
            const bool old = now - record.nextAllowed > memory;
            if (old) records.erase(record.key);
            return old;
        });
    }
    if (const auto found = records.find(key); found != records.end()) {
        order.splice(order.begin(), order, found->second);
        return order.front();
    }
    if (records.size() >= capacity) {
        records.erase(order.back().key);
        order.pop_back();
    }
    order.push_front({key});
    records.emplace(order.front().key, order.begin());
    return order.front();
}

} // namespace kestrava::server
