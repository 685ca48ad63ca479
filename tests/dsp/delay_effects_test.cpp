/*
 * Measures chorus, flanger, delay and reverb from outside: ramps, clicks, steady levels and sines
 * go through an EffectsRig, and times and levels are read from what comes back. A rig keeps its
 * delay lines and glides from one call of process to the next, so several tests send a sound or
 * silence first and listen in a later call. The expected levels pass through the master stage too,
 * and stay low enough for it to leave them alone.
 */
#include "effects_rig.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tavrin::test {
namespace {

using namespace param;

using std::numbers::pi;

// Adding up the samples gives an echo's level even if a filter or interpolation has spread it over
// its neighbours, where its peak would read too low.
double area(Samples samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0);
}

// Finds the first of the largest samples, not the largest magnitude, so the click has to be
// positive.
double time_of_peak(Samples samples, double rate) {
    return static_cast<double>(std::ranges::max_element(samples) - samples.begin()) / rate;
}

/// Checks the delay in ms that `expected(turns)` gives over one cycle of a 4 Hz LFO. A ramp comes
/// back lower by just as much as it was delayed.
void expect_sweep(const std::vector<Setting>& settings, double right_lead,
                  double (*expected)(double), int frames_early) {
    EffectsRig rig(settings);
    constexpr double slope = 2;
    std::vector<float> ramp = rig.steady(0, 0.3);
    for (double frame = 0; float& sample : ramp)
        sample = static_cast<float>(slope * frame++ / rig.rate);

    const Stereo out = rig.process(ramp);
    // The first 1000 frames, about 21 ms, are skipped because the lines still return the silence
    // from before the ramp. The longest delay here is 7 + 3.6 = 10.6 ms.
    for (std::size_t i = 1000; i < ramp.size(); i += 701) {
        const auto delay_ms = [&](double sample) {
            const double dry = ramp[i];
            // At full mix the output is 0.5 dry + 0.7 wet. The ramp ends near 0.6, so the sum
            // stays under 0.72, below where the master stage bends.
            const double wet = (sample - 0.5 * dry) / 0.7;
            // A delay of 7 ms puts the wet ramp 2 * 0.007 = 0.014 below the dry one. One frame is
            // 0.021 ms, more than the tolerance, so an effect that is a frame early needs the
            // correction.
            return ((dry - wet) / slope + frames_early / rig.rate) * 1000;
        };
        // The LFO has moved one step by the first sample. It is expected to start from 0 with the
        // ramp, although the rig has already run its fade-in with the effect off.
        const double turns = 4 * static_cast<double>(i + 1) / rig.rate;
        EXPECT_NEAR(delay_ms(out.left[i]), expected(turns), 0.012) << i;
        EXPECT_NEAR(delay_ms(out.right[i]), expected(turns + right_lead), 0.012) << i;
    }
}

TEST(Chorus, SwingsAroundSevenMilliseconds) {
    // It writes before it reads, which takes a frame off the delay.
    expect_sweep(
        {{chorus_on, true}, {chorus_rate, 4}, {chorus_depth, 0.8}, {chorus_mix, 1}}, 0.25,
        [](double turns) { return 7 + 0.8 * 4.5 * std::sin(2 * pi * turns); }, 1);
}

TEST(Flanger, SweepsUpFromItsShortestDelay) {
    expect_sweep(
        {{flanger_on, true},
         {flanger_rate, 4},
         {flanger_depth, 0.8},
         {flanger_fb, 0},
         {flanger_mix, 1}},
        0.2, [](double turns) { return 0.3 + 0.8 * 5.5 * (0.5 + 0.5 * std::sin(2 * pi * turns)); },
        0);
}

TEST(Flanger, FeedsBackWithEitherSign) {
    for (const double feedback : {-1.0, 0.6}) {
        EffectsRig rig(
            {{flanger_on, true}, {flanger_depth, 0}, {flanger_fb, feedback}, {flanger_mix, 1}});
        // The passes through the loop form a geometric series: a feedback of 0.6 gives 0.05 + 0.07
        // / 0.43 = 0.213, and -1 gives 0.05 + 0.07 / 1.95 = 0.086.
        const double level = rig.process(rig.steady(0.1, 0.2)).left.back();
        EXPECT_NEAR(level, 0.05 + 0.07 / (1 - 0.95 * feedback), 1e-5);
    }
}

TEST(Delay, EchoesAfterItsTimeOrItsDivisionOfTheTempo) {
    // With sync on, the time follows from the beat: at a tempo of 90 a beat is 0.667 s, and three
    // quarters of it are 0.5 s.
    const struct {
        std::vector<Setting> settings;
        float tempo;
        double rate, seconds;
    } cases[] = {{{}, 120, 44100, 0.375},
                 {{{delay_time, 10}}, 120, 96000, 0.01},
                 {{{delay_sync, true}, {delay_div, 10}}, 90, 48000, 0.5},  // a dotted eighth
                 {{{delay_sync, true}, {delay_div, 14}}, 100, 48000, 0.1}, // a sixteenth triplet
                 {{{delay_sync, true}, {delay_div, 0}}, 120, 8000, 2}};    // 8 s is too long
    for (const auto& [settings, tempo, rate, seconds] : cases) {
        EffectsRig rig({{delay_on, true}, {delay_tone, 1}}, rate);
        rig.set(settings);
        rig.tempo = tempo;
        // The glide covers 0.0005 of the way in each frame, so 40000 frames leave exp(-20) of the
        // distance at whatever rate.
        rig.process(std::vector<float>(40000)); // the time glides there
        Stereo out = rig.process(rig.click(0.5, seconds * 1.1));
        // The dry click is louder than its echo and would be found as the peak. The buffer ends
        // before a second echo.
        out.left[0] = 0;
        EXPECT_NEAR(time_of_peak(out.left, rate), seconds, seconds * 1e-4 + 1 / rate);
    }
}

TEST(Delay, RepeatsOnTheSameSideOrBounces) {
    const struct {
        bool ping_pong;
        std::array<double, 3> left, right;
    } cases[] = {{false, {1, 0.6, 0.36}, {0, 0, 0}}, {true, {0.5, 0, 0.18}, {0, 0.3, 0}}};
    for (const auto& [ping_pong, left, right] : cases) {
        EffectsRig rig(
            {{delay_on, true}, {delay_ping, ping_pong}, {delay_fb, 0.6}, {delay_mix, 0.5}});
        // Only the left side gets the click. Bouncing starts with half of it on the left, then 0.5
        // * 0.6 = 0.3 on the right and 0.3 * 0.6 = 0.18 back on the left, in units of the click
        // times the mix, 0.25.
        const Stereo out = rig.process(Stereo{rig.click(0.5, 1.2), rig.steady(0, 1.2)});
        EXPECT_NEAR(out.left[0], 0.5, 1e-4);
        for (int n = 0; n < 3; ++n) {
            const auto echo = [&](Samples side) {
                return area(
                    between(side, 0.375 * (n + 1) - 0.01, 0.375 * (n + 1) + 0.01, rig.rate));
            };
            EXPECT_NEAR(echo(out.left), 0.25 * left[n], 1e-4) << n;
            EXPECT_NEAR(echo(out.right), 0.25 * right[n], 1e-4) << n;
        }
    }
}

TEST(Delay, GlidesToANewTimeAndDullsItsEchoes) {
    // A click that left 0.375 s before the time became 0.2 s would be due at once; one that left
    // 0.2 s before is caught up with when t + 0.2 = 0.2 + 0.175 exp(-0.0005 t rate).
    EffectsRig rig(
        {{delay_on, true}, {delay_ping, false}, {delay_fb, 0}, {delay_tone, 0}, {delay_mix, 1}});
    // The click has to be in the line before the time changes, since the glide is seen by how the
    // read position catches up with it. At 48 kHz the exponent is -24 t.
    rig.process(rig.click(0.5, 0.2));
    rig.set({{delay_time, 200}});
    EXPECT_NEAR(time_of_peak(rig.process(rig.steady(0, 0.5)).left, rig.rate), 0.05124, 1e-4);

    // For these 0.2 s the line still returns silence, so this is the dry level. The next call has
    // no input and returns only the echo, whose first half is skipped while the filter settles.
    const Stereo out = rig.process(rig.sine(800, 0.5, 0.2));
    EXPECT_NEAR(to_db(peak(between(rig.process(rig.steady(0, 0.2)).left, 0.1, 0.2, rig.rate)) /
                      peak(out.left)),
                -3, 0.05);
}

TEST(Reverb, LosesSixtyDecibelsInItsDecayTime) {
    for (const auto& [size, rate] : {std::pair{0.0, 96000.0}, {0.5, 44100.0}, {1.0, 48000.0}}) {
        const double t60 = 0.35 + 9 * size * size;
        EffectsRig rig({{reverb_on, true}, {reverb_size, size}, {reverb_damp, 0}}, rate);

        // A smooth bump has no treble, which dies sooner.
        std::vector<float> bump = rig.steady(0, 0.2 + t60);
        const std::vector<float> half_wave = rig.sine(400, 0.7, 1.0 / 800);
        std::ranges::transform(half_wave, bump.begin(), [](float x) { return x * x; });
        const Stereo out = rig.process(bump);
        // The two windows begin 0.7 of the decay time apart, and 0.7 * 60 = 42 dB. The first
        // starts at 0.15 s, after the bump itself has passed.
        const auto level = [&](double from) {
            return to_db(
                rms(between(out.left, 0.15 + from * t60, 0.15 + (from + 0.3) * t60, rate)));
        };
        EXPECT_NEAR(level(0) - level(0.7), 42, 2) << size;
    }
}

TEST(Reverb, StartsAfterThePredelayAndTheShortestLines) {
    // At this size the lines have their base lengths. The pre-delay is a frame short.
    EffectsRig rig(
        {{reverb_on, true}, {reverb_size, 0.375}, {reverb_predelay, 50}, {reverb_mix, 1}});
    const Stereo out = rig.process(rig.click(1, 0.2));
    // This comes to about 0.067, far above the limit of 1e-4 for the silence before it.
    const double first = 2.6 * 0.5 * 0.35 * std::pow(0.62, 4);
    EXPECT_NEAR(out.left[0], 0.5, 1e-4);
    EXPECT_LT(peak(std::span(out.left).subspan(1, 2398 + 1031)), 1e-4);
    EXPECT_NEAR(out.left[2399 + 1031], first, 1e-4);
    EXPECT_NEAR(out.right[2399 + 1327], -first, 1e-4);
}

TEST(Reverb, WidthSeparatesTheSidesAndDampingDullsTheTail) {
    const auto tail = [](double width, double damp) {
        EffectsRig rig({{reverb_on, true}, {reverb_width, width}, {reverb_damp, damp}});
        // The tone is high because damping acts on treble, and the same on both sides, so that a
        // difference between them can only come from the reverb.
        rig.process(rig.sine(6000, 0.5, 0.1));
        rig.process(rig.steady(0, 0.3));
        return rig.process(rig.steady(0, 0.1));
    };
    const Stereo narrow = tail(0, 0), wide = tail(1, 0);
    EXPECT_EQ(narrow.left, narrow.right);
    EXPECT_NE(wide.left, wide.right);
    EXPECT_LT(to_db(rms(tail(1, 1).left) / rms(wide.left)), -20);
}

} // namespace
} // namespace tavrin::test
