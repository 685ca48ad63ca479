/*
 * Checks the sampled piano in three ways: frame by frame against a plain model in double
 * precision, through voice levels that add up to known sums, and through the whole engine by pitch
 * and voice count. In the fixture tests the sample is constant, so the expected numbers are sums
 * of region volumes, scaled by velocity gains and fades. Time runs on from one measurement to the
 * next, so the steps of a test depend on their order and on the two seconds that a voice can last.
 */
#include "dsp/sampler/sampled_piano.h"
#include "support/engine_rig.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace tavrin::test {
namespace {

constexpr double RATE = EngineRig::RATE;
// A full-scale 16-bit value comes out at 0.55. Dividing an output by this gives the level in
// sample units, where one voice at volume 1 reads as 1.
constexpr double OUTPUT_GAIN = 0.55 / 32768;

// The fixed seed gives the same noise on each run. Frames are interleaved stereo, hence two values
// for each.
Sample noise(std::size_t frames, float rate) {
    Xorshift32 random(1);
    Sample sample{std::vector<std::int16_t>(2 * frames), rate};
    for (std::int16_t& value : sample.data) value = static_cast<std::int16_t>(random.next());
    return sample;
}

/// A sampler whose one sample is two seconds of a constant, so that its output is the sum of the
/// gains of its voices. Regions are told apart by their volumes.
class Sampler : public testing::Test {
protected:
    void load(std::vector<SampleRegion> regions) {
        // Without key tracking a voice reads the sample at its own rate, so it lasts the same two
        // seconds whichever key starts it.
        for (SampleRegion& region : regions) region.pitch_keytrack = 0;
        piano.set_bank(std::make_shared<SampleBank>(
            SampleBank{.samples = {{std::vector<std::int16_t>(4 * 48000, 1), RATE}},
                       .regions = std::move(regions),
                       .undamped_from = 89}));
    }

    void press(int note, float velocity = 1) {
        piano.note_on(static_cast<Note>(note), params, velocity, 0);
    }
    void lift(int note) { piano.note_off(static_cast<Note>(note), params); }

    // Renders the nearest whole number of chunks and reads the last left frame. The time counts
    // from the previous call, not from the start of the test. Clearing the chunk before each
    // render keeps earlier output out of the reading.
    double level_after(double seconds) {
        Chunk chunk;
        for (auto count = std::lround(seconds * RATE / CHUNK_FRAMES); count > 0; --count)
            piano.render(chunk = {}, params);
        return double{chunk.left.back()} / OUTPUT_GAIN;
    }

    SampledPiano piano{RATE};
    // The expected levels below depend on these values: a damped voice falls with a time constant
    // of a quarter of the damper time, 0.01 s, and a release_level of 0.35 plays a release sample
    // at exactly its region's volume.
    SamplerParams params{
        .velocity_curve = 0.5F, .damper = 0.04F, .release_level = 0.35F, .tone = 1, .width = 1};
};

/// One channel of a region at full velocity, a frame at a time, before width and tone.
std::vector<double> by_the_formulas(const Sample& sample, const SampleRegion& region, double step,
                                    std::size_t channel, std::size_t frames) {
    // A two-pole low pass that keeps its state in ic1 and ic2. The tangent makes up for the
    // frequency warping of the discrete filter, so the cutoff lands where the region asks.
    const double g = std::tan(std::numbers::pi * double{region.cutoff} / RATE);
    const double a1 = 1 / (1 + g * (g + 1.4144272));
    const auto last = static_cast<double>(sample.frames() - 1);
    // Neighbours beyond either end of the sample repeat the end frame, so the interpolation can
    // ask for frame -1 or for one past the last.
    const auto at = [&](double frame) -> double {
        return sample.data[2 * static_cast<std::size_t>(std::clamp(frame, 0.0, last)) + channel];
    };
    std::vector<double> out(frames);
    double pos = static_cast<double>(region.offset), ic1 = 0, ic2 = 0;
    for (std::size_t i = 0; i < frames; ++i, pos += step) {
        // One subtraction may not be enough. An offset of 5000 with a loop from 100 to 120 takes
        // 245 of them to arrive at 100.
        while (region.loop_on && pos >= static_cast<double>(region.loop_end))
            pos -= static_cast<double>(region.loop_end - region.loop_start);
        const double d = std::floor(pos), t = pos - d;
        // Without a loop, the voice ends as soon as the furthest neighbour would lie past the last
        // frame, and the rest of the output stays zero. In 1000 frames, an offset of 998 is silent
        // from the start, since 998 + 2 > 999.
        if (!region.loop_on && d + 2 > last) break;

        // Cubic Hermite interpolation, with half the distance between the neighbours on each side
        // as the slope. At t = 0 it gives frame d itself, and it tends to frame d + 1 as t nears
        // 1. Neighbours past a loop's end are the frames that follow it, not those at its start.
        const double m1 = (at(d + 1) - at(d - 1)) / 2, m2 = (at(d + 2) - at(d)) / 2;
        const double a = 2 * (at(d) - at(d + 1)) + m1 + m2;
        const double b = 3 * (at(d + 1) - at(d)) - 2 * m1 - m2;
        double y = ((a * t + b) * t + m1) * t + at(d);
        if (region.filter_on) {
            const double band = a1 * ic1 + g * a1 * (y - ic2);
            y = ic2 + g * band;
            ic1 = 2 * band - ic1;
            ic2 = 2 * y - ic2;
        }
        // The attack is a straight line from 0 and applies after the filter. An attack of 0.002 s
        // at 48000 Hz lasts 96 frames.
        const double attack_frames = double{region.ampeg_attack} * RATE;
        out[i] = attack_frames > 0 ? y * std::min(static_cast<double>(i) / attack_frames, 1.0) : y;
    }
    return out;
}

TEST(SampledPiano, FollowsTheFormulasInChunksOfAnyLength) {
    constexpr std::size_t frames = 3000;
    const SamplerParams params{.tone = 0.5F, .width = 0.25F, .bend = -1.5F};
    // All six regions answer note 60, each with its own edge case: a slow read, an offset with
    // tuning, a loop up to the sample's very end, a step of about 155 frames through a loop of 20,
    // partial key tracking, and a start too late to sound.
    const SampleBank bank{
        .samples = {noise(1000, 44100)},
        .regions = {{.pitch_keycenter = 80},
                    {.offset = 300, .pitch_keycenter = 55, .tune = 31, .ampeg_attack = 0.002F},
                    {.loop_on = true, .loop_end = 1000, .pitch_keycenter = 48},
                    {.offset = 5000,
                     .loop_on = true,
                     .loop_start = 100,
                     .loop_end = 120,
                     .pitch_keycenter = -30},
                    {.loop_on = true, .loop_start = 7, .loop_end = 500, .pitch_keytrack = 0.25F},
                    {.offset = 998}},
        .gain = 0.5F};
    auto both = std::make_shared<SampleBank>(bank);
    // Walks the original bank while appending to the copy, so the loop doesn't disturb its own
    // range. The size grows with each push, which gives the filtered twins distinct cutoffs from
    // 3000 to 5500 Hz.
    for (SampleRegion region : bank.regions) {
        region.filter_on = true;
        region.cutoff = 500.0F * static_cast<float>(both->regions.size());
        both->regions.push_back(region);
    }

    std::vector<double> mix[2] = {std::vector<double>(frames), std::vector<double>(frames)};
    for (const SampleRegion& region : both->regions) {
        // The note's own offset of 0.25 and the bend of -1.5 are scaled by key tracking together
        // with the distance from the centre. The region's tune, in cents, is not.
        const double semitones =
            double{(60 + 0.25F - 1.5F - region.pitch_keycenter) * region.pitch_keytrack} +
            double{region.tune} / 100;
        for (const std::size_t channel : {0, 1}) {
            const auto voice = by_the_formulas(
                bank.samples[0], region, 44100 / RATE * std::exp2(semitones / 12), channel, frames);
            for (std::size_t i = 0; i < frames; ++i)
                mix[channel][i] += voice[i] * 0.5 * OUTPUT_GAIN;
        }
    }

    SampledPiano piano(RATE);
    piano.set_bank(both);
    piano.note_on(60, params, 1, 0.25F);
    // The smoothing coefficient of a one-pole low pass at about 5408 Hz, which is what a tone of
    // 0.5 must give.
    const double coef = 1 - std::exp(-2 * std::numbers::pi * 1500 * std::sqrt(13) / RATE);
    double left = 0, right = 0;
    // Chunk lengths run through 1 to CHUNK_FRAMES and start again, so state must carry over at
    // uneven borders. The condition leaves room for the longest chunk, which keeps done inside the
    // mix.
    for (std::size_t done = 0, call = 0; done + CHUNK_FRAMES < frames; ++call) {
        Chunk chunk{.frames = 1 + call % CHUNK_FRAMES};
        piano.render(chunk, params);
        for (std::size_t i = 0; i < chunk.frames; ++i, ++done) {
            // A width of 0.25 leaves each side (1 + 0.25) / 2 = 0.625 of itself and 0.375 of the
            // other. The tone filter runs after that, on the sum of the voices.
            left += (0.625 * mix[0][done] + 0.375 * mix[1][done] - left) * coef;
            right += (0.375 * mix[0][done] + 0.625 * mix[1][done] - right) * coef;
            ASSERT_NEAR(chunk.left[i], left, 1e-5) << done;
            ASSERT_NEAR(chunk.right[i], right, 1e-5) << done;
        }
    }
    EXPECT_EQ(piano.active_voices(), 8); // the loops, and the slowest of the rest
}

TEST_F(Sampler, VelocityPicksALayerAndSetsItsLevel) {
    params.velocity_curve = 0.4F; // makes 0.5 into 68 of 127
    load({{.lokey = 60, .hikey = 60, .lovel = 68, .hivel = 68, .amp_veltrack = 0.75F},
          {.hivel = 0, .volume = 100}});
    // Only note 60 lies in the first region's keys. The press at velocity 0 must not start the
    // second region either, which the voice count would show.
    for (const int note : {59, 60, 61}) press(note, 0.5F);
    press(62, 0);
    // The curved velocity is 0.5 to the power 0.9, and its square is the gain. Three quarters of
    // the level follow it: 0.25 + 0.75 * 0.287 is about 0.465.
    EXPECT_NEAR(level_after(0.01), 0.25 + 0.75 * std::pow(0.5, 1.8), 1e-4);
    EXPECT_EQ(piano.active_voices(), 1);
}

TEST_F(Sampler, DampersFallExceptOnTopNotesAndOneShots) {
    load({{}, {.lokey = 40, .hikey = 40, .one_shot = true, .volume = 10}});
    press(88);
    lift(88);
    EXPECT_NEAR(level_after(0.02), std::exp(-2), 1e-3);
    level_after(0.08);
    EXPECT_EQ(piano.active_voices(), 0);

    // Note 40 starts both regions. Its plain voice is damped, its one-shot rings on at 10, and the
    // undamped note 89 adds 1.
    for (const int note : {40, 89}) press(note), lift(note);
    EXPECT_NEAR(level_after(1), 11, 1e-3);
    press(89); // takes over from the note that still rings
    // The voice that was taken over fades with a time constant of 0.08 s, far slower than a
    // damper, while the new one adds its full 1.
    EXPECT_NEAR(level_after(0.08), 11 + std::exp(-1), 1e-3);
    piano.release_all(params);
    // release_all also reaches the one-shot and the undamped note, and makes all of them fall by
    // exp(-2) in 0.025 s.
    EXPECT_NEAR(level_after(0.025), (11 + std::exp(-1)) * std::exp(-2), 1e-2);
}

TEST_F(Sampler, ReleaseSamplesPlayOnceANoteWhenKeyAndPedalAreUp) {
    load({{}, {}, {.release = true, .volume = 100, .rt_decay = 6}});
    piano.set_sustain(true, params);
    press(60);
    press(64);
    lift(60);
    EXPECT_NEAR(level_after(1), 4, 1e-3);

    // A release sample loses 6 dB for each second since its key was pressed, so a volume of 100
    // comes down to about 50.1.
    const double after_a_second = 100 * std::pow(10, -6.0 / 20);
    piano.set_sustain(false, params);
    params.release_level = 0.7F;
    lift(64);
    // Note 60 was released at a level of 0.35 and counts once, note 64 at 0.7 and counts twice.
    // Each starts a single release sample, though two voices played its attack.
    EXPECT_NEAR(level_after(0.2), 3 * after_a_second, 1e-2);
    // The release samples are still heard here, but they don't count as active voices.
    EXPECT_EQ(piano.active_voices(), 0);

    params.release_level = 0;
    press(60);
    lift(60);
    // The wait outlasts the sample, so the earlier release samples have run out as well.
    EXPECT_NEAR(level_after(2), 0, 1e-6);
}

TEST_F(Sampler, AlternativesTakeTurnsOrAreDrawn) {
    std::vector<SampleRegion> regions;
    for (const std::uint32_t turn : {1, 2, 3})
        for (const bool release : {false, true})
            regions.push_back({.release = release,
                               .seq_length = 3,
                               .seq_position = turn,
                               .volume = static_cast<float>(release ? 10 * turn : turn)});
    // The turn survives a change of bank, while the voices of the old bank do not. A release
    // sample takes the turn of the press that it belongs to.
    for (const int turn : {1, 2, 3, 1}) {
        load(regions);
        press(60);
        EXPECT_NEAR(level_after(0.01), turn, 1e-3);
        lift(60);
        EXPECT_NEAR(level_after(0.2), 10 * turn, 1e-3);
    }

    std::vector<long> heard;
    for (int i = 0; i < 20; ++i) {
        // The two ranges meet at 0.5, so one draw must pick exactly one region: a level of 0 or 3
        // would mean a gap or an overlap. Loading again must not restart the draws.
        load({{.hirand = 0.5F}, {.lorand = 0.5F, .volume = 2}});
        press(60);
        heard.push_back(std::lround(level_after(0.01)));
    }
    EXPECT_THAT(heard, testing::AllOf(testing::Each(testing::AnyOf(1, 2)), testing::Contains(1),
                                      testing::Contains(2)));
}

TEST_F(Sampler, StealsAReleaseSampleThenALiftedKeyThenTheOldest) {
    // Volumes of 1, 2 and 4 make each sum name the voices still alive. The filler notes are silent
    // but take up voices.
    load({{.lokey = 0, .hikey = 0, .volume = 1},
          {.lokey = 100, .hikey = 100, .volume = 2},
          {.release = true, .lokey = 100, .hikey = 100, .volume = 4},
          {.lokey = 1, .hikey = 99, .volume = 0}});
    press(0);
    press(100);
    lift(100);
    for (int note = 1; note <= 60; ++note) press(note);
    // The first press brings the count to 64 and steals nothing. Then the release sample goes (7
    // to 3), the lifted note 100 (3 to 1), and last the held note 0, which is the oldest.
    for (int note = 61; const int remaining : {7, 3, 1, 0}) {
        press(note++);
        EXPECT_NEAR(level_after(0.01), remaining, 1e-3);
    }
}

/// A loop of 480 Hz at note 60.
std::shared_ptr<const SampleBank> sine_bank() {
    Sample sample{.rate = RATE};
    for (int i = 0; i < 2 * 1010; ++i)
        sample.data.push_back(static_cast<std::int16_t>(
            10000 * std::sin(2 * std::numbers::pi * std::floor(i / 2.0) / 100)));
    // The loop spans 900 frames, nine whole periods of 100, so it joins without a step. The ten
    // frames after it continue the wave for the interpolation.
    return std::make_shared<SampleBank>(SampleBank{
        .samples = {sample},
        .regions = {
            {.loop_on = true, .loop_start = 100, .loop_end = 1000, .pitch_keycenter = 60}}});
}

TEST(SamplerInTheEngine, PlaysInTuneUntilSomethingEndsTheNote) {
    using namespace param;
    const std::function<void(EngineRig&)> endings[] = {
        [](EngineRig& rig) { rig.pedal(false); },
        [](EngineRig& rig) { rig.send(Event::all_notes_off()); },
        [](EngineRig& rig) {
            rig.set({{engine, EngineKind::Synth}});
        },
        [](EngineRig& rig) {
            rig.set({{arp_on, true}});
        },
        [](EngineRig& rig) { rig.shared.banks.send(sine_bank()); },
    };
    for (const auto& end_the_note : endings) {
        EngineRig rig(
            {{engine, EngineKind::Sampler}, {tuning, TuningSystem::Just}, {reverb_on, false}});
        rig.shared.banks.send(sine_bank());
        rig.pedal(true);
        rig.press(64);
        // From here only the pedal holds the note, so letting the pedal up is enough to end it.
        rig.lift(64);
        rig.render(0.1);
        rig.send(Event::pitch_bend(-1));
        // Note 64 is a just third above 60, 600 Hz, and a full bend down takes two semitones off,
        // which leaves about 534.5 Hz.
        const double expected = 480 * 5.0 / 4 * std::exp2(-2.0 / 12);
        EXPECT_NEAR(cents_between(frequency_near(rig.render(0.5).left, expected, RATE), expected),
                    0, 0.01);
        EXPECT_EQ(rig.shared.active_voices.load(), 1);

        end_the_note(rig);
        rig.render(0.5);
        EXPECT_EQ(rig.shared.active_voices.load(), 0);
        EXPECT_LT(peak(rig.render(0.1).left), 1e-6);
    }
}

} // namespace
} // namespace tavrin::test
