/*
 * Checks the mixer through its own loudness meter and through the samples it holds. Each test lays
 * sounds into a fresh mix at given seconds, then measures, masters or loops it.
 */
#include "sounds/instruments.h"
#include "sounds/mix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace art::sounds {
namespace {

Signal tone(double frequency, double seconds) {
    return render(seconds, [&](double time) {
        return std::sin(fullTurn * frequency * time) * swell(time, seconds / 2, seconds);
    });
}

TEST(MixTest, AFullScaleToneInOneChannelHasTheStandardsLoudness) {
    Mix mix;
    // The loudness standard's own reference: a 997 Hz sine at full scale in one channel reads
    // -3.01.
    mix.add(0, render(1, [](double time) { return std::sin(fullTurn * 997 * time); }), 1, -1);
    EXPECT_NEAR(mix.loudness(), -3.01, 0.2);
}

TEST(MixTest, MasteringReachesTheLoudnessWithoutPassingTheCeiling) {
    // One mix is far too quiet and one far too loud, so mastering has to work in both directions.
    for (double gain : {0.01, 30.0}) {
        Mix mix;
        mix.add(0, tone(440, 1), gain * 0.1);
        mix.add(0.5, woodBlock(900), gain);
        mix.master(-13);

        EXPECT_NEAR(mix.loudness(), -13, 0.3);
        for (const Signal& channel : mix.samples())
            EXPECT_TRUE(
                std::ranges::all_of(channel, [](float sample) { return std::abs(sample) <= Mix::ceiling * 1.001f; }));
    }
}

TEST(MixTest, ANoteThatRingsPastTheEndOfALoopGoesOnAtItsStart) {
    Mix mix;
    // Half of the tone hangs over the loop's end. At the seam it has made 50.125 turns, an eighth
    // past a zero crossing, so a missing tail would show as a jump.
    mix.add(0.5, tone(100.25, 1));
    mix.loop(1);

    const Signal& left = mix.samples()[0];
    ASSERT_EQ(left.size(), samplesIn(1));
    EXPECT_GT(std::abs(left.back()), 0.3f);
    EXPECT_NEAR(left.front(), left.back(), 0.02f);
}

} // namespace
} // namespace art::sounds
