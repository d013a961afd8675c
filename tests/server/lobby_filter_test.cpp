#include "rooms/lobby_filter.h"

#include <gtest/gtest.h>

namespace kestrava::server {
namespace {

TEST(LobbyFilter, ComparesIntegerProperties) {
    const wire::Properties room{{"C0", {2}}, {"C1", {-1}}, {"C6", {4}}, {"C7", {std::uint8_t{1}}}};
    const std::pair<const char*, bool> cases[] = {
        {"C0 = 2 AND C6 = 4", true},
        {"C0 = 2 AND C6 = 3", false},
        {"C0=3 OR C1=-1", true},
        {"C0 = 2 OR C0 = 9 AND C6 = 9", true},
        {"C0 = 9 AND C6 = 4 OR C1 = 0", false},
        {"C0 < 3 AND C0 <= 2 AND C0 > 1 AND C0 >= 2 AND C0 != 1 AND C0 <> 3", true},
        {"C0 < 2 OR C0 > 2 OR C0 != 2", false},
        {"C9 != 1", false},
        {"C7 = 1", false},
    };
    for (const auto& [text, matches] : cases)
        EXPECT_EQ(LobbyFilter::parse(text).value().matches(room), matches) << text;
}

TEST(LobbyFilter, RefusesEverythingElse) {
    for (const char* text :
         {"", "C0", "C0 =", "C10 = 1", "Cx = 1", "1 = 1", "C0 = C1", "C0 = '1'", "C0 = 1 AND", "C0 = 1 C1 = 1",
          "(C0 = 1)", "C0 = 1; DROP TABLE users", "C0 = 1 OR 1=1", "C0 = 9999999999"})
        EXPECT_FALSE(LobbyFilter::parse(text)) << text;
}

} // namespace
} // namespace kestrava::server
