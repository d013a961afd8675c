// A lobby's room filter, such as "C0 = 2 AND C6 = 4": comparisons of C0 to C9 with whole numbers, joined by AND or OR.
// AND binds tighter. The text is parsed here and never handed to a database.
#pragma once

#include "wire/value.h"

#include <compare>
#include <string_view>

namespace kestrava::server {

class LobbyFilter {
public:
    // None for anything outside that grammar.
    static std::optional<LobbyFilter> parse(std::string_view text);

    // A comparison with a property that is missing, or is not a 32-bit integer, is false.
    bool matches(const wire::Properties& properties) const;

private:
    struct Comparison {
        std::string key;
        bool (*accepts)(std::partial_ordering) noexcept = nullptr;
        std::int32_t number = 0;
    };

    static std::optional<Comparison> takeComparison(std::string_view& text);

    // All comparisons of any one group must hold.
    std::vector<std::vector<Comparison>> groups;
};

} // namespace kestrava::server
