#include "effects_rig.h"

#include <gtest/gtest.h>

#include <complex>

namespace tavrin::test {
namespace {

using namespace param;

using std::numbers::pi;

TEST(Drive, SaturatesTheTwoHalvesDifferently) {
    // A drive of 0.5 amplifies by 11, and divides the result by 1.75.
    EffectsRig rig({{dist_on, true}, {dist_drive, 0.5}, {dist_mix, 0.75}});
    const Stereo out = rig.process(Stereo{rig.steady(0.1, 0.01), rig.steady(-0.1, 0.01)});
    EXPECT_NEAR(out.left.back(), 0.025 + 0.75 * std::tanh(1.1) / 1.75, 2e-5);
    EXPECT_NEAR(out.right.back(), -0.025 - 0.75 * 1.1 * std::tanh(0.88) / 1.75, 2e-5);
}

TEST(Drive, ToneMovesTheCutoff) {
    // Quiet signals are amplified by 1 upwards and 0.88 downwards.
    for (const auto& [tone, cutoff] : {std::pair{0.0, 400.0}, {0.5, 400 * std::sqrt(45)}}) {
        EffectsRig rig({{dist_on, true}, {dist_drive, 0}, {dist_tone, tone}});
        EXPECT_NEAR(rig.gain_db_at(cutoff), to_db(0.94) - 3, 0.06);
    }
}

TEST(Phaser, HasTheResponseOfSixAllpassesInALoop) {
    EffectsRig rig({{phaser_on, true}, {phaser_depth, 0}, {phaser_fb, 0.8}, {phaser_mix, 0.9}});
    const double tangent = std::tan(pi * 180 / rig.rate);
    const double a = (tangent - 1) / (tangent + 1);
    for (const double frequency : {100, 180, 320, 670, 5000}) {
        const auto delay = std::polar(1.0, -2 * pi * frequency / rig.rate);
        const auto stages = std::pow((a + delay) / (1.0 + a * delay), 6);
        const auto loop = stages / (1.0 - 0.85 * 0.8 * delay * stages);
        EXPECT_NEAR(rig.gain_db_at(frequency), to_db(std::abs(0.55 + 0.45 * loop)), 0.02);
    }
}

TEST(Phaser, SweepsItsNotchWithTheRightChannelAhead) {
    // The notch passes this tone when the LFO is halfway up: on the right at 0.25 s, when it is
    // falling, and on the left a quarter cycle later.
    EffectsRig rig(
        {{phaser_on, true}, {phaser_rate, 1}, {phaser_depth, 1}, {phaser_fb, 0}, {phaser_mix, 1}});
    const Stereo out = rig.process(rig.sine(180 * std::exp2(3.25), 0.5, 0.6));
    const auto level = [&](Samples side, double time) {
        return peak(between(side, time - 0.0005, time + 0.0015, rig.rate));
    };
    EXPECT_LT(level(out.right, 0.25), 0.03);
    EXPECT_LT(level(out.left, 0.5), 0.03);
    EXPECT_GT(level(out.left, 0.25), 0.4);
}

TEST(Crusher, HoldsRoundedFramesForAFractionalTime) {
    EffectsRig rig({{crush_on, true}, {crush_bits, 3}, {crush_down, 2.5}});
    const Stereo out = rig.process({0.7F, 0.7F, 0.125F, 0.7F, -0.375F, 0, 0, 0.6F, 0, 0.1F});
    const double expected[] = {0, 0, 0.25, 0.25, -0.5, -0.5, -0.5, 0.5, 0.5, 0};
    for (std::size_t i = 0; i < out.left.size(); ++i)
        EXPECT_NEAR(out.left[i], expected[i], 2e-5) << i;
}

TEST(Eq3, GivesEachBandItsGainAndDrawsWhatItDoes) {
    // A shelf has half of its decibels at its corner. No band is tuned above 0.45 of the rate.
    const struct {
        double rate;
        float low, mid_frequency, mid, high;
        double frequency, gain_db;
    } cases[] = {{48000, 0, 1000, 0, 0, 440, 0},     {48000, 12, 1000, 0, 0, 20, 12},
                 {48000, -12, 1000, 0, 0, 120, -6},  {48000, 0, 2000, -15, 0, 2000, -15},
                 {48000, 0, 1000, 12, 0, 1698, 6},   {48000, 0, 1000, 0, 15, 7500, 7.5},
                 {48000, 0, 1000, 0, -9, 23000, -9}, {8000, 0, 8000, 9, 0, 3600, 9},
                 {8000, 0, 1000, 0, 12, 3600, 6},    {1000, 0, 200, 0, -12, 450, -6}};
    for (const auto& [rate, low, mid_frequency, mid, high, frequency, gain_db] : cases) {
        EffectsRig rig({{eq_on, true}}, rate);
        rig.process(rig.steady(0, 0.01)); // so that the settings below need a new design
        rig.set({{eq_low, low}, {eq_mid_freq, mid_frequency}, {eq_mid, mid}, {eq_high, high}});
        EXPECT_NEAR(rig.gain_db_at(frequency), gain_db, 0.05) << frequency;

        const auto sample_rate = static_cast<float>(rate);
        float drawn = 1;
        for (const Biquad& filter : Eq3::design(low, mid_frequency, mid, high, sample_rate))
            drawn *= filter.magnitude(static_cast<float>(frequency), sample_rate);
        EXPECT_NEAR(to_db(drawn), gain_db, 0.05) << frequency;
    }
}

// At high rates the low shelf's poles come within a few roundings of the unit circle.
TEST(Eq3, EveryDesignIsStable) {
    for (const float rate : {1000.0F, 14000.0F, 192000.0F, 384000.0F, 705600.0F, 768000.0F})
        for (float db = -15; db <= 15; db += 0.001F)
            for (const Biquad& filter : Eq3::design(db, 200, db, db, rate))
                ASSERT_TRUE(filter.a2 < 1 && std::abs(double{filter.a1}) < 1 + double{filter.a2})
                    << db << " dB at " << rate;
}

} // namespace
} // namespace tavrin::test
