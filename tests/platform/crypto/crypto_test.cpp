/*
 * Checks Base64 against known pairs in both directions and against malformed texts, and the form
 * of random GUIDs.
 */
#include "platform/crypto/crypto.h"

#include <gmock/gmock.h>

namespace kestrava {
namespace {

TEST(Crypto, Base64GoesBothWaysAndRefusesAnythingElse) {
    // One byte left over after groups of three gives two padding signs, two give one. The last
    // case needs its explicit length because it contains zero bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\0\xFF\xFE\0", 4), "AP/+AA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Crypto::toBase64(bytes), text);
        EXPECT_EQ(Crypto::fromBase64(text), bytes);
    }
    // Padding that is missing, alone, misplaced or followed by more text, and characters outside
    // the alphabet.
    for (const char* text : {"Zg", "Zg=", "=", "====", "Z=g=", " Zm9v", "Zm9*", "Zg==Zg=="})
        EXPECT_THROW(Crypto::fromBase64(text), Crypto::Error) << text;
}

TEST(Crypto, GuidsAreWellFormedAndDiffer) {
    // The fixed 4 marks a random GUID, and 8, 9, a or b its variant.
    EXPECT_THAT(Crypto::randomGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(Crypto::randomGuid(), Crypto::randomGuid());
}

} // namespace
} // namespace kestrava
