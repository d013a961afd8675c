/*
 * Drives the governor with simulated frame times and checks which smoothing it settles on, both
 * from a fresh start and after the load on the machine changes.
 */
#include "platform/render/smoothing.h"

#include <gtest/gtest.h>

#include <array>

namespace kestrava {
namespace {

TEST(SmoothingGovernor, SettlesOnTheBestThatIsFastEnough) {
    const std::pair<std::array<float, 3>, Smoothing> machines[] = {
        {{0.016f, 0.016f, 0.016f}, Smoothing::Multisampled}, {{0.018f, 0.028f, 0.05f}, Smoothing::Filtered},
        {{0.016f, 0.025f, 0.034f}, Smoothing::Filtered},     {{0.012f, 0.015f, 0.022f}, Smoothing::Filtered},
        {{0.004f, 0.005f, 0.007f}, Smoothing::Multisampled}, {{0.1f, 0.2f, 0.3f}, Smoothing::None}};
    for (const auto& [frameTimes, expected] : machines) {
        SmoothingGovernor governor;
        Smoothing smoothing = governor.choose(3); // a load
        // The last answer picks the next frame time from the machine's row, so the governor sees
        // the effect of its own choice, as it would in a real loop.
        for (int frame = 0; frame < 1000; ++frame) smoothing = governor.choose(frameTimes[static_cast<int>(smoothing)]);
        EXPECT_EQ(smoothing, expected);
    }
}

TEST(SmoothingGovernor, RecoversWhenTheMachineIsFreeAgain) {
    SmoothingGovernor governor;
    for (int frame = 0; frame < 100; ++frame) governor.choose(0.1f);
    EXPECT_EQ(governor.choose(0.1f), Smoothing::None);
    // Here the times ignore the choice. Both recoveries get 24 seconds, as 1500 * 0.016 and 3000 *
    // 0.008, and climb one step each.
    for (int frame = 0; frame < 1500; ++frame) governor.choose(0.016f);
    EXPECT_EQ(governor.choose(0.016f), Smoothing::Filtered);
    for (int frame = 0; frame < 3000; ++frame) governor.choose(0.008f);
    EXPECT_EQ(governor.choose(0.008f), Smoothing::Multisampled);
}

} // namespace
} // namespace kestrava
