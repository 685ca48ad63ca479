/*
 * Checks the filters in two steps: the response that is drawn is pinned to known numbers, and the
 * gain measured from a playing synth is then held against the drawn one. The later tests cover how
 * two filters combine, what moves the cutoff, and what running at the doubled rate does to aliases
 * and to neighbouring voices. The last one checks the taps of the halfband filter by sending an
 * impulse through it.
 */
#include "bare_synth.h"
#include "dsp/filter/filter_stage.h"
#include "dsp/filter/response.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavrin::test {
namespace {

using namespace param;
using enum FilterType;

/// The gain at a note's frequency, measured with a sine too soft to saturate anything.
double measured_gain(Note note, std::vector<Setting> settings) {
    constexpr double level = 0.002;
    // Appended last so that it overrides a level given by the caller; the division below counts on
    // exactly this level to turn the amplitude back into a gain.
    settings.emplace_back(osc1_level, level);
    BareSynth synth(settings);
    synth.press(note);
    return amplitude_at(synth.listen(0.2), note_frequency(note), RATE) / (UNIT * level);
}

// The rate is the one that the filter itself runs at, so a caller comparing with an oversampled
// voice has to pass twice the output rate.
double drawn_gain(FilterType type, float cutoff_hz, float resonance, double frequency,
                  double rate = RATE) {
    return response(type, cutoff_hz, resonance, static_cast<float>(frequency),
                    static_cast<float>(rate));
}

TEST(Filter, ResponseIsPinnedAtTheCutoff) {
    // -6.02 dB is a gain of 0.5, or 0.707 twice over, as two second-order sections in a row give
    // at their cutoff.
    EXPECT_NEAR(to_db(drawn_gain(Lp24, 1000, 0, 1000)), -6.02, 0.01);
    EXPECT_NEAR(drawn_gain(Lp12, 1000, 1, 1000), 0.707 * 28, 0.01);
    EXPECT_NEAR(drawn_gain(Bp12, 1000, 0.7F, 1000), 1, 1e-4);
    EXPECT_NEAR(drawn_gain(Hp12, 1000, 0, 1000), 0.707, 1e-4);
    EXPECT_NEAR(drawn_gain(Notch, 1000, 0.5F, 1000), 0, 1e-4);
    // At the cutoff four poles pass 0.25 with the phase reversed. Feedback of 3.95 then leaves 1 -
    // 3.95 / 4 = 0.0125 in the denominator, so the gain is 20, times the factor 2.3825, or about
    // 47.7.
    EXPECT_NEAR(drawn_gain(Ladder, 1000, 1, 1000), 0.25 / (1 - 3.95 / 4) * 2.3825, 0.05);
    // With a feedback of 0.97 the comb divides by 1 - 0.97 = 0.03 on a peak; the opposite sign
    // below gives 1 + 0.97 = 1.97, a trough at the same frequency.
    EXPECT_NEAR(drawn_gain(CombPlus, 1000, 1, 1000), 0.418 / 0.03, 0.01);
    EXPECT_NEAR(drawn_gain(CombMinus, 1000, 1, 1000), 0.418 / 1.97, 1e-4);
    EXPECT_NEAR(drawn_gain(Formant, 20, 1, 800), 1.6, 0.01);
}

TEST(Filter, EveryTypeSoundsAsItIsDrawnAtEitherRate) {
    for (const FilterType type :
         {Lp24, Lp12, Bp12, Hp12, Notch, Ladder, CombPlus, CombMinus, Formant}) {
        // The drawn comb leaves out the damping, which only matters higher up.
        const bool comb = type == CombPlus || type == CombMinus;
        const float cutoff_hz = comb ? 100 : 900;
        for (const Oversampling mode : {Oversampling::Off, Oversampling::Always}) {
            for (const int above : {0, 14, 27, 43}) {
                const auto note = static_cast<Note>((comb ? 36 : 60) + above);
                const double rate = mode == Oversampling::Off ? RATE : 2 * RATE;
                // Doubling the rate moves the drawn curve as well, which tells most on the high
                // notes, so each mode is compared with a curve for its own rate.
                const double gain = measured_gain(
                    note,
                    {{filt_type, type}, {cutoff, cutoff_hz}, {reso, 0.4}, {oversample, mode}});
                EXPECT_NEAR(
                    to_db(gain / drawn_gain(type, cutoff_hz, 0.4F, note_frequency(note), rate)), 0,
                    comb ? 0.1 : 0.01)
                    << "type " << static_cast<int>(type) << ", note " << +note << ", rate " << rate;
            }
        }
    }
}

TEST(Filter, TwoFiltersRunInSeriesOrSideBySide) {
    std::vector<Setting> settings{{filt_type, Bp12},   {cutoff, 440},  {filt2_on, true},
                                  {filt2_type, Lp24},  {cutoff2, 440}, {reso2, 0},
                                  {filt_balance, 0.25}};
    // Note 69 is 440 Hz, the cutoff of both filters. In series their gains multiply, 1 * 0.5, and
    // the balance of 0.25 leaves no trace.
    EXPECT_NEAR(measured_gain(69, settings), 0.5, 1e-3);
    settings.emplace_back(filt_routing, FilterRouting::Parallel);
    // Four poles have turned the phase half way round at the cutoff.
    EXPECT_NEAR(measured_gain(69, settings), 1.4 * (0.75 - 0.25 * 0.5), 1e-3);
}

TEST(Filter, CutoffFollowsKeyEnvelopeAndVelocity) {
    BareSynth synth({{cutoff, 200},
                     {key_track, 0.5},
                     {filt_env_amt, 0.5},
                     {filt_vel, 1},
                     {f_decay, 0.001},
                     {f_sustain, 0.5}});
    // With no note sounding the published cutoff is exactly the knob's value.
    EXPECT_EQ(synth.shared.cutoff_hz.load(), 200);
    synth.press(84, 0.5F);
    synth.listen();
    // Key 84 is 24 semitones above 60 and is tracked by half, which gives 12. The envelope adds 72
    // * 0.5 amount * 0.5 sustain * 0.5 velocity = 9. Together 21 semitones lift 200 Hz to about
    // 673 Hz.
    EXPECT_NEAR(synth.shared.cutoff_hz.load(), 200 * std::exp2((12 + 72.0 / 8) / 12), 0.01);
}

TEST(Filter, OversamplingKeepsTheDrivesHarmonicsFromFoldingBack) {
    const auto alias_db = [](Oversampling mode, double amount) {
        BareSynth synth({{filt_type, Lp12}, {cutoff, 20000}, {drive, amount}, {oversample, mode}});
        synth.press(117);
        // Note 117 is 7040 Hz, so its fifth harmonic is 35200 Hz and folds back to 12800 Hz at a
        // rate of 48000. At twice the rate it stays below half the rate and can be filtered out.
        return to_db(amplitude_at(synth.listen(), RATE - 5 * note_frequency(117), RATE));
    };
    EXPECT_LT(alias_db(Oversampling::Always, 0.5), alias_db(Oversampling::Off, 0.5) - 60);
    // These two lines enclose the point where Auto switches: a drive of 0.2 still matches Off
    // exactly, and 0.21 already matches Always.
    EXPECT_EQ(alias_db(Oversampling::Auto, 0.2), alias_db(Oversampling::Off, 0.2));
    EXPECT_EQ(alias_db(Oversampling::Auto, 0.21), alias_db(Oversampling::Always, 0.21));
}

TEST(Filter, VoicesAtDifferentRatesDoNotDisturbEachOther) {
    // Velocity times 0.5 is the drive, so velocity 0.1 gives 0.05 and stays at the plain rate,
    // while velocity 1 gives 0.5 and is oversampled. Both kinds of voice then run in the same
    // synth.
    const auto play = [](float first_velocity, float second_velocity) {
        BareSynth synth({{filt_type, Lp24},
                         {reso, 0.5},
                         {oversample, Oversampling::Auto},
                         {volume, -20},
                         {m2_src, ModSource::Velocity},
                         {m2_dst, ModDest::Drive},
                         {m2_amt, 0.5}});
        synth.press(60, first_velocity);
        synth.press(67, second_velocity);
        return synth.listen(0.05);
    };
    // Comparing the mixture with the sum of the separate runs needs two things: velocity 0 must
    // leave its key silent, and what follows the voices must be close to linear, which the low
    // volume helps.
    const std::vector<float> both = play(0.1F, 1), plain = play(0.1F, 0), oversampled = play(0, 1);
    for (std::size_t i = 0; i < both.size(); ++i)
        ASSERT_NEAR(both[i], plain[i] + oversampled[i], 1e-7);
}

TEST(Halfband, IsTheBlackmanWindowedSinc) {
    std::array<Floats, CHUNK_FRAMES> impulse{1};
    std::array<Floats, 2 * CHUNK_FRAMES> taps{};
    Halfband{}.upsample(impulse, taps);
    for (int i = 0; i < 31; ++i) {
        const double x = std::numbers::pi * (i - 15);
        const double window = 0.42 + 0.5 * std::cos(x / 15) + 0.08 * std::cos(2 * x / 15);
        // The centre tap is taken apart because x is 0 there and the quotient would be 0 / 0; its
        // limit is 1. Taps an even distance from the centre vanish with the sine. The gain of 2
        // makes up for the zeros between the input samples.
        EXPECT_NEAR(taps[i][0], i == 15 ? 1 : 2 * std::sin(x / 2) / x * window, 1e-7) << i;
    }
}

} // namespace
} // namespace tavrin::test
