/*
 * Compares generated sine tones through sound_difference, so each expected figure follows from the
 * known gain or pitch offset between the two tones.
 */
#include "sound_difference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tavrin::bench {
namespace {

constexpr double RATE = 48000;

std::vector<float> tone(double frequency, double amplitude) {
    std::vector<float> samples(65536);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double turns = frequency * static_cast<double>(i) / RATE;
        samples[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * turns));
    }
    return samples;
}

TEST(SoundDifference, ResolvesTheLimitsThatTheSoundIsHeldTo) {
    const std::vector<float> reference = tone(440, 0.5);
    const double gain = std::pow(10, 0.1 / 20);

    // The gain is about 1.0116, so what is left after taking away the reference is about 0.0116 of
    // it, or -38.7 dB.
    const auto louder = sound_difference(tone(440, 0.5 * gain), reference, RATE).value();
    EXPECT_NEAR(louder.band_db, 0.1, 0.005);
    EXPECT_NEAR(louder.cents, 0, 0.001);
    EXPECT_NEAR(louder.residual_db, 20 * std::log10(gain - 1), 0.01);

    const auto flat = sound_difference(tone(440 * std::exp2(-0.01 / 1200), 0.5), reference, RATE);
    EXPECT_NEAR(flat.value().cents, 0.01, 0.001);
}

TEST(SoundDifference, ASilentBuildIsNotTakenForAnEqualOne) {
    EXPECT_GT(sound_difference(tone(440, 0), tone(440, 0.5), RATE).value().band_db, 20);
    // Two silent inputs give no result at all, whereas silence against a real tone gives a large
    // band difference.
    EXPECT_FALSE(sound_difference(tone(440, 0), tone(440, 0), RATE));
}

} // namespace
} // namespace tavrin::bench
