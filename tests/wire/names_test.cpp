/*
 * Compares names as sent with what drawableName makes of them, and expects nameFault to find
 * nothing wrong with any result.
 */
#include "wire/names.h"

#include <gmock/gmock.h>

namespace kestrava::wire {
namespace {

// The emoji's four bytes become one question mark, invisible direction marks vanish, and 40
// letters are cut to 32.
TEST(Names, WhatIsDrawnOfANameFromElsewhere) {
    const struct {
        std::string sent;
        std::string shown;
    } cases[] = {
        {"Tomoé", "Tomoé"},
        {"さくら", "さくら"},
        {"x\u202eRogue\u202c", "xRogue"},
        {"a\u200b\u2066b\u2069\ufeff", "ab"},
        {"\xf0\x9f\x98\x80 Aiko", "? Aiko"},
        {"\xc3(\xed\xa0\x80", "?(?"},
        {"\x1b[2J\x7f", "[2J"},
        {std::string(40, 'k'), std::string(32, 'k')},
    };
    for (const auto& [sent, shown] : cases) {
        EXPECT_EQ(drawableName(sent), shown) << sent;
        EXPECT_EQ(nameFault(shown), "") << shown;
    }
}

} // namespace
} // namespace kestrava::wire
