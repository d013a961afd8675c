/*
 * Checks how a sky is read from JSON text: given fields replace the defaults, and unusable values
 * throw.
 */
#include "platform/render/sky.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

Sky read(std::string text) {
    return Sky::read({.bytes = std::move(text)});
}

TEST(Sky, ReadsWhatIsGivenAndKeepsTheRest) {
    const Sky sky = read(R"({"zenith": "#ff0033", "keyDirection": [0, 1, 2], "fogEnd": 90})");
    // The hex pair 33 is 51 of 255, hence 0.2.
    EXPECT_EQ(sky.zenith, glm::vec3(1, 0, 0.2f));
    EXPECT_EQ(sky.keyDirection, glm::vec3(0, 1, 2));
    EXPECT_EQ(sky.fogEnd, 90);
    EXPECT_EQ(sky.horizon, Sky().horizon);
}

TEST(Sky, RejectsWhatCannotBeDrawn) {
    // A direction of length zero points nowhere, and fog that ends where it starts has no range.
    for (const char* text : {"[]", R"({"zenith": "#ff00zz"})", R"({"zenith": [1, 2]})", R"({"stars": "many"})",
                             R"({"keyDirection": [0, 0, 0]})", R"({"fogStart": 5, "fogEnd": 5})"})
        EXPECT_THROW(read(text), std::invalid_argument) << text;
}

} // namespace
} // namespace kestrava
