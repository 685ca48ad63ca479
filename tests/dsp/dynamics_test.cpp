/*
 * Checks the compressor and the multiband OTT by sending steady levels and tones through an
 * EffectsRig, then comparing the output with the gains that the chain reports. The last test goes
 * through the whole engine instead and reads the gains from its shared values. A reported gain
 * belongs to the audio processed last, so a changed setting shows only after another call.
 */
#include "effects_rig.h"

#include <gtest/gtest.h>

namespace tavrin::test {
namespace {

using namespace param;

double from_db(double db) {
    return std::pow(10, db / 20);
}

// Above the knee the change is three quarters of the excess: -2 dB is 16 over, which gives -12.
// Inside the knee it is 0.75 * (level + 21)^2 / 12, so -18 gives 0.75 * 9 / 12 = 0.5625.
TEST(Comp, FollowsItsCurveByTheLouderChannel) {
    // Threshold -18 dB and 4:1, with a knee from -21 to -15.
    for (const auto& [level, change] :
         {std::pair{-30.0, 0.0}, {-21, 0}, {-18, -0.5625}, {-15, -2.25}, {-2, -12}}) {
        EffectsRig rig({{comp_on, true}, {comp_makeup, 3}});
        // The quiet left side has to follow the gain set by the right one, which is negative so
        // that the detector must take magnitudes.
        const Stereo out =
            rig.process(Stereo{rig.steady(0.01, 0.2), rig.steady(-from_db(level), 0.2)});
        EXPECT_NEAR(to_db(out.left.back()), -40 + 3 + change, 0.002) << level;
        EXPECT_NEAR(rig.chain.comp_gain_db(), change, 0.002) << level;

        rig.set({{comp_on, false}});
        rig.process(rig.steady(0, 0.001));
        EXPECT_EQ(rig.chain.comp_gain_db(), 0);
    }
}

TEST(Comp, AttacksAndReleasesInItsTimes) {
    EffectsRig rig({{comp_on, true},
                    {comp_thresh, -60},
                    {comp_ratio, 2},
                    {comp_attack, 20},
                    {comp_release, 50}});
    const auto envelope_after = [&](double level, double seconds) {
        rig.process(rig.steady(from_db(level), seconds));
        // At 2:1 the gain is minus half of what the envelope has above -60 dB, so -10 dB of gain
        // means an envelope of -40. These levels are well clear of the knee.
        return -60 - 2 * rig.chain.comp_gain_db();
    };
    EXPECT_NEAR(envelope_after(-40, 0.5), -40, 0.01);
    // After one time constant 1/e of the 20 dB step is left, which is -27.4 dB here. The four
    // calls depend on their order, as each starts from the envelope the last one left.
    EXPECT_NEAR(envelope_after(-20, 0.02), -20 - 20 / std::numbers::e, 0.02);
    EXPECT_NEAR(envelope_after(-20, 0.5), -20, 0.01);
    EXPECT_NEAR(envelope_after(-40, 0.05), -40 + 20 / std::numbers::e, 0.02);
}

TEST(Ott, PushesLoudBandsDownAndPullsQuietOnesUp) {
    // A steady level is all in the low band. The others are silent, and only get the makeup.
    const struct {
        double level, up, down, gain;
    } cases[] = {{-12, 1, 1, -15 + 4}, {-12, 1, 0.5, -7.5 + 2}, {-36, 1, 1, 4}, {-60, 1, 0, 12},
                 {-60, 0.5, 0, 6},     {-85, 1, 0, 24},         {-95, 1, 0, 0}};
    for (const auto& [level, up, down, gain] : cases) {
        EffectsRig rig(
            {{ott_on, true}, {ott_depth, 0.75}, {ott_time, 0}, {ott_up, up}, {ott_down, down}});
        const Stereo out = rig.process(rig.steady(from_db(level), 0.5));
        // Depth mixes amplitudes, not decibels: a gain of -11 dB is a factor of 0.282, and 0.25 +
        // 0.75 * 0.282 = 0.461 is only -6.7 dB.
        EXPECT_NEAR(to_db(out.left.back()), level + to_db(0.25 + 0.75 * from_db(gain)), 0.01)
            << level;
        EXPECT_NEAR(rig.chain.ott_gain_db()[0], gain, 0.01) << level;
        EXPECT_NEAR(rig.chain.ott_gain_db()[2], 4 * down, 0.01) << level;
    }
}

TEST(Ott, CrossesOverAtItsFrequenciesOrBelowNyquist) {
    // Neighbouring bands get equal shares of a tone at their border, and so equal gains.
    const struct {
        double rate, frequency;
        std::size_t lower_band;
    } cases[] = {{48000, 120, 0}, {48000, 2500, 1}, {4000, 1800, 1}};
    for (const auto& [rate, frequency, lower_band] : cases) {
        EffectsRig rig({{ott_on, true}, {ott_time, 1}, {ott_up, 0}}, rate);
        rig.process(rig.sine(frequency, 0.5, 1));
        const auto gains = rig.chain.ott_gain_db();
        // Equal gains alone would prove little, because two idle bands match as well.
        EXPECT_LT(gains[lower_band], -5) << frequency;
        EXPECT_NEAR(gains[lower_band], gains[lower_band + 1], 0.1) << frequency;

        // With both directions at 0 there is no makeup either, so what remains is whether the
        // bands add up to a flat response.
        rig.set({{ott_depth, 1}, {ott_down, 0}});
        EXPECT_NEAR(rig.gain_db_at(frequency), 0, 0.1) << frequency;
    }
}

TEST(Dynamics, TheEngineShowsTheGainsWhileTheEffectsAreOn) {
    EngineRig rig({{comp_on, true}, {comp_thresh, -60}, {ott_on, true}});
    rig.press(60);
    rig.render(0.1);
    EXPECT_LT(rig.shared.comp_gain_db.load(), -10);
    EXPECT_NE(rig.shared.ott_gain_db[1].load(), 0);

    rig.set({{comp_on, false}, {ott_on, false}});
    rig.render(0.01);
    EXPECT_EQ(rig.shared.comp_gain_db.load(), 0);
    EXPECT_EQ(rig.shared.ott_gain_db[1].load(), 0);
}

} // namespace
} // namespace tavrin::test
