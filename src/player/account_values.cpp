/*
 * Turns an account's date, statistics and history into stored text and back. Each reader takes the
 * whole text or falls back to its default, so damaged storage never yields a half-read value or an
 * exception.
 */
#include "player/account_values.h"

#include "player/json_reading.h"

#include <charconv>
#include <utility>

namespace kestrava {
namespace {

// 86,400 seconds of 10,000,000 ticks each.
constexpr std::int64_t ticksPerDay = 864'000'000'000;
constexpr std::int64_t tickBits = (std::int64_t{1} << 62) - 1; // the two above say what kind of date it is

// Writer and reader share this one list, so their names cannot drift apart. Changing a name here
// makes counts stored under the old one read as absent.
template <class Stats, class Visit>
void forEachCounter(Stats& stats, Visit visit) {
    visit("totalGamesWon", stats.totalGamesWon);
    visit("totalGamesLost", stats.totalGamesLost);
    visit("totalGamesTie", stats.totalGamesTie);
    visit("totalChecks", stats.totalChecks);
    visit("totalFirstBlood", stats.totalFirstBlood);
    visit("totalQueenKills", stats.totalQueenKills);
    visit("totalPawnKills", stats.totalPawnKills);
    visit("totalKills", stats.totalKills);
    visit("totalPlayTime", stats.totalPlayTime);
    visit("longestBattle", stats.longestBattle);
}

// A count is a whole number that fits its counter; anything else makes the statistics unreadable.
template <class Counter>
void readCounter(const Json& number, Counter& counter) {
    const bool fits = number.is_number_unsigned()
                          ? std::in_range<Counter>(number.get<std::uint64_t>())
                          : number.is_number_integer() && std::in_range<Counter>(number.get<std::int64_t>());
    if (!fits) throw std::runtime_error(number.dump() + " is no count");
    counter = number.get<Counter>();
}

} // namespace

std::string writeDate(Date date) {
    return std::to_string((date - zeroDate).count() * ticksPerDay);
}

Date readDate(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the text: "12x" stops early and an empty text has no digits, so both
    // give zeroDate.
    if (error != std::errc() || end != text.data() + text.size()) return zeroDate;
    // The division drops any time of day: 1,296,000,000,000 ticks, a day and a half, read as one
    // day.
    return zeroDate + std::chrono::days((value & tickBits) / ticksPerDay);
}

std::string writeStats(const PlayerStats& stats) {
    Json object;
    forEachCounter(stats, [&](const char* name, auto value) { object[name] = value; });
    return object.dump();
}

PlayerStats readStats(std::string_view text) try {
    const Json object = parseJson(text);
    PlayerStats stats;
    forEachCounter(stats, [&](const char* name, auto& value) {
        // An absent counter keeps its initial value, but one that is present and unfit throws, and
        // then all the statistics start afresh.
        if (const Json* member = findMember(object, name)) readCounter(*member, value);
    });
    return stats;
} catch (const std::exception&) {
    return {};
}

std::string writeHistory(const std::vector<BattleResult>& history) {
    return Json(history).dump();
}

// An exception from any one element discards the whole history, including the results already
// read.
std::vector<BattleResult> readHistory(std::string_view text) try {
    const Json array = parseJson(text);
    std::vector<BattleResult> history;
    for (const Json& result : elementsOf(array)) history.push_back(memberByNumber<BattleResult>(result));
    return history;
} catch (const std::exception&) {
    return {};
}

} // namespace kestrava
