/*
 * Turns a filter's text into groups of comparisons once, then tests property maps against them.
 * parse walks a view that take and takeComparison shorten from the front, and succeeds only when
 * nothing is left. matches needs one group whose comparisons all hold: "C0 = 2 AND C6 = 4 OR C1 >
 * 0" gives a group of two and a group of one.
 */
#include "rooms/lobby_filter.h"

#include <algorithm>
#include <charconv>

namespace kestrava::server {
namespace {

constexpr std::size_t maxFilterLength = 256;

using Order = std::partial_ordering;

// Longer signs come before the signs they start with.
constexpr std::pair<std::string_view, bool (*)(Order) noexcept> signs[] = {
    {"<=", [](Order order) noexcept { return std::is_lteq(order); }},
    {">=", [](Order order) noexcept { return std::is_gteq(order); }},
    {"<>", [](Order order) noexcept { return std::is_neq(order); }},
    {"!=", [](Order order) noexcept { return std::is_neq(order); }},
    {"<", [](Order order) noexcept { return std::is_lt(order); }},
    {">", [](Order order) noexcept { return std::is_gt(order); }},
    {"=", [](Order order) noexcept { return std::is_eq(order); }},
};

void skipBlanks(std::string_view& text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
}

// The blanks before a word are gone even when the word does not match, so a failed try leaves
// `text` at the start of the next word.
bool take(std::string_view& text, std::string_view word) {
    skipBlanks(text);
    if (!text.starts_with(word)) return false;
    text.remove_prefix(word.size());
    return true;
}

} // namespace

std::optional<LobbyFilter::Comparison> LobbyFilter::takeComparison(std::string_view& text) {
    // One digit only: "C10 = 1" fails, as the 0 left after C1 is no sign.
    if (!take(text, "C") || text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    Comparison comparison{.key = {'C', text[0]}};
    text.remove_prefix(1);

    const auto sign = std::ranges::find_if(signs, [&](const auto& candidate) { return take(text, candidate.first); });
    if (sign == std::end(signs)) return std::nullopt;
    comparison.accepts = sign->second;

    skipBlanks(text);
    // Takes a minus but no plus, and fails on a number beyond 32 bits. Of 2.5 it takes the 2, and
    // parse then rejects the rest.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), comparison.number);
    if (error != std::errc{}) return std::nullopt;
    text.remove_prefix(end - text.data());
    return comparison;
}

std::optional<LobbyFilter> LobbyFilter::parse(std::string_view text) {
    if (text.size() > maxFilterLength) return std::nullopt;
    LobbyFilter filter;
    do {
        auto& group = filter.groups.emplace_back();
        do {
            const auto comparison = takeComparison(text);
            if (!comparison) return std::nullopt;
            group.push_back(*comparison);
        } while (take(text, "AND "));
    } while (take(text, "OR "));
    // The last failed take has already skipped trailing blanks.
    if (!text.empty()) return std::nullopt;
    return filter;
}

bool LobbyFilter::matches(const wire::Properties& properties) const {
    const auto holds = [&](const Comparison& comparison) {
        const auto found = properties.find(comparison.key);
        const auto* number = found == properties.end() ? nullptr : found->second.as<std::int32_t>();
        return number && comparison.accepts(*number <=> comparison.number);
    };
    return std::ranges::any_of(groups, [&](const auto& group) { return std::ranges::all_of(group, holds); });
}

} // namespace kestrava::server
