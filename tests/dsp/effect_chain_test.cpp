/*
 * Tests the master stage and then the chain as a whole: the order of its effects, what they
 * remember while off or after a reset, how audio is cut into chunks, and samples that are not
 * finite. Most of it runs through an EffectsRig, which has already faded in. Tests that need a
 * fresh chain, or one that meets bad samples, drive a Master or an EffectChain directly, and
 * chunks are processed in place. Random input comes from generators with fixed seeds.
 */
#include "effects_rig.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace tavrin::test {
namespace {

using namespace param;

// Draws from the caller's generator and moves it on, so the order of calls decides which samples a
// test gets.
std::vector<float> noise(std::mt19937& random, std::size_t frames, float amplitude) {
    std::vector<float> samples(frames);
    for (float& sample : samples)
        sample = std::uniform_real_distribution(-amplitude, amplitude)(random);
    return samples;
}

TEST(Master, FadesInFromSilence) {
    EffectsRig rig;
    // The rig's own chain has finished its fade, so a new one takes its place. After 500 frames 1
    // - 0.998^500 = 0.632 of the level is reached.
    rig.chain = EffectChain(48000);
    const Stereo out = rig.process(rig.steady(0.5, 0.1));
    for (const int frames : {1, 500, 2300})
        EXPECT_NEAR(out.left[frames - 1], 0.5 * (1 - std::pow(0.998, frames)), 1e-5);
}

TEST(Master, SetsTheVolumeAndThenClipsSoftly) {
    // The outputs fit a curve that is straight up to 0.8 and then follows 0.8 + 0.2 tanh((x - 0.8)
    // / 0.2): an input of 1 gives 0.8 + 0.2 * 0.7616 = 0.952319. At -59.8 dB the volume is still a
    // plain factor, 0.00102329, while -60 is silence.
    const struct {
        double volume_db, input, output;
    } cases[] = {{0, 0.8, 0.8},      {0, 1, 0.952319},       {0, -1, -0.952319}, {0, 10, 1},
                 {6, 0.5, 0.951314}, {-59.8, 100, 0.102329}, {-60, 100, 0}};
    for (const auto& [volume_db, input, output] : cases) {
        EffectsRig rig({{volume, volume_db}});
        EXPECT_NEAR(rig.process(rig.steady(input, 0.3)).right.back(), output, 3e-5) << input;
    }
}

// Straight into the master stage: the checked builds stop at such a sample before the effects.
// Each value takes every lane in turn, beside each of the others.
TEST(Master, MakesSilenceOfWhatIsNotFiniteAndPassesTheRestBitForBit) {
    constexpr float LARGEST = std::numeric_limits<float>::max();
    constexpr float TINIEST = std::numeric_limits<float>::denorm_min();
    enum class Becomes : std::uint8_t { Silence, Scaled, FullScale };
    using enum Becomes;
    const struct {
        float input;
        Becomes becomes;
    } cases[] = {{NAN, Silence},       {INFINITY, Silence},   {-INFINITY, Silence},
                 {LARGEST, FullScale}, {-LARGEST, FullScale}, {TINIEST, Scaled},
                 {-1e-39F, Scaled},    {0, Scaled},           {0.5F, Scaled},
                 {-0.75F, Scaled}};
    constexpr std::size_t COUNT = std::size(cases);

    // At unity the gain covers 0.002 of the way to 1 in each frame, until a step is too small to
    // change it.
    constexpr std::size_t FADE_CHUNKS = 1000;
    float gain = 0;
    // This repeats the fade in float, step for step, because the outputs are compared bit for bit.
    // The gain stalls slightly below 1, so comparing with the bare input would fail.
    for (std::size_t frame = 0; frame < FADE_CHUNKS * CHUNK_FRAMES; ++frame)
        gain += (1 - gain) * 0.002F;
    const ParamValues unity = EffectsRig().p;
    Master master;
    Chunk chunk;
    // The fade runs on silence too, and once it has stalled the gain no longer changes during the
    // checks.
    for (std::size_t fading_in = 0; fading_in < FADE_CHUNKS; ++fading_in)
        master.process(chunk, unity);

    const auto expect = [&](std::size_t index, float output) {
        const auto& [input, becomes] = cases[index];
        switch (becomes) {
        case Silence: EXPECT_EQ(output, 0) << input; break;
        case Scaled:
            // Comparing bits tells a negative zero from a positive one, which comparing floats
            // would not. The smallest denormal times the gain rounds back to itself, so flushing
            // it to zero would show.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(output),
                      std::bit_cast<std::uint32_t>(input * gain))
                << input;
            break;
        case FullScale: EXPECT_NEAR(output, std::copysign(1, input), 1e-6) << input;
        }
    };
    for (std::size_t shift = 0; shift < COUNT; ++shift) {
        const auto left = [&](std::size_t frame) { return (frame + shift) % COUNT; };
        // The right side takes the cases in reverse. With a shift of 3, frame 9 has case 12 % 10 =
        // 2 on the left, minus infinity, and case 7 on the right, a zero.
        const auto right = [&](std::size_t frame) { return COUNT - 1 - left(frame); };
        for (std::size_t frame = 0; frame < CHUNK_FRAMES; ++frame) {
            chunk.left[frame] = cases[left(frame)].input;
            chunk.right[frame] = cases[right(frame)].input;
        }
        master.process(chunk, unity);
        for (std::size_t frame = 0; frame < CHUNK_FRAMES; ++frame) {
            expect(left(frame), chunk.left[frame]);
            expect(right(frame), chunk.right[frame]);
        }
    }
}

// The master stage hides such a sample, so the chain counts the chunks that bring or make one.
TEST(EffectChain, CountsEachChunkThatCarriesASampleThatIsNotFinite) {
#ifndef NDEBUG
    GTEST_SKIP() << "the checked builds stop at such a sample";
#endif
    constexpr float LARGEST = std::numeric_limits<float>::max();
    const struct {
        float sample;
        bool makeup; ///< 6 dB more than the largest number is an infinity
        std::uint64_t counted;
    } cases[] = {{NAN, false, 1},     {INFINITY, false, 1}, {-INFINITY, false, 1},
                 {LARGEST, false, 0}, {-LARGEST, false, 0}, {LARGEST, true, 1}};
    for (const auto& [sample, makeup, counted] : cases) {
        // The first and the last frame show that the search covers the whole chunk, and using only
        // the right side shows that it covers both channels.
        for (const std::size_t frame : {std::size_t{0}, CHUNK_FRAMES - 1}) {
            ParamValues p = ParamValues::defaults();
            p[reverb_on] = 0;
            p[comp_on] = makeup;
            // At a ratio of 1 the compressor does nothing but add its makeup, which doubles the
            // sample as good as exactly.
            p[comp_ratio] = 1;
            p[comp_makeup] = 6;
            EffectChain chain(48000);
            Chunk chunk;
            chunk.right[frame] = sample;
            chain.process(chunk, p, 120);
            // A silent chunk afterwards must not be counted, so the sample may not linger in the
            // chain.
            Chunk silence;
            chain.process(silence, p, 120);
            EXPECT_EQ(chain.non_finite_chunks(), counted) << sample << " at " << frame;
        }
    }
}

// Only a fault upstream fills the effects with NaN, and the checked builds stop at it. Soon after
// it was made, a chain still fades in and glides to its delay's time; a reset starts it at both.
TEST(EffectChain, AResetForgetsEvenANanAndPlaysAsOneAtRest) {
#ifndef NDEBUG
    GTEST_SKIP() << "the checked builds stop at such a sample";
#endif
    ParamValues p = ParamValues::defaults();
    for (const ParamId on : FX_ON_ROWS) p[on] = 1;
    p[delay_time] = 250;
    // The sine starts from its first frame in each call, so two chains given the same level and
    // length hear identical input.
    const auto play = [&](EffectChain& chain, float level, std::size_t chunks) {
        std::vector<float> out;
        for (std::size_t i = 0; i < chunks; ++i) {
            Chunk chunk;
            for (std::size_t frame = 0; frame < CHUNK_FRAMES; ++frame)
                chunk.left[frame] = chunk.right[frame] =
                    level * std::sin(0.05F * static_cast<float>(i * CHUNK_FRAMES + frame));
            chain.process(chunk, p, 120);
            out.insert(out.end(), chunk.left.begin(), chunk.left.end());
            out.insert(out.end(), chunk.right.begin(), chunk.right.end());
        }
        return out;
    };
    EffectChain faulty(48000), at_rest(48000);
    // The two chains get very different lengths of sound, so they match later only if the reset
    // also puts back whatever has moved on with time.
    play(faulty, NAN, 4);
    play(at_rest, 0.5F, 3000);
    faulty.reset();
    at_rest.reset();

    const std::vector<float> after_the_fault = play(faulty, 0.5F, 3000);
    // Two silent outputs would be equal as well, so the sound itself is checked first.
    EXPECT_GT(peak(after_the_fault), 0.1);
    // A NaN is not equal to itself, so one left in either output makes this fail.
    EXPECT_TRUE(after_the_fault == play(at_rest, 0.5F, 3000));
}

TEST(EffectChain, FollowsTheSlotsUnlessTheyNameAnEffectTwice) {
    // Two bits make 0.2 nothing; with 6 dB of makeup first, it is rounded to 0.5.
    EffectsRig rig(
        {{crush_on, true}, {crush_bits, 2}, {comp_on, true}, {comp_ratio, 1}, {comp_makeup, 6}});
    // Two bits leave steps of 0.5, so 0.2 goes to 0, while 0.2 * 1.995 = 0.4 is nearer to 0.5.
    const auto output = [&] { return rig.process(rig.steady(0.2, 0.01)).left.back(); };
    EXPECT_EQ(output(), 0);
    // The two effects trade places, which leaves each kind named once and puts the compressor
    // first.
    rig.set({{fx_slot2, FxKind::Comp}, {fx_slot10, FxKind::Crusher}});
    EXPECT_NEAR(output(), 0.5, 1e-4);
    // Now the phaser is named twice, so the slots no longer count and the crusher comes first
    // again.
    rig.set({{fx_slot4, FxKind::Phaser}});
    EXPECT_EQ(output(), 0);
}

TEST(EffectChain, AnEffectThatIsOffKeepsItsTailForLater) {
    EffectsRig paused({{reverb_on, true}}), running({{reverb_on, true}});
    paused.process(paused.click(0.5, 0.1));
    running.process(running.click(0.5, 0.1));

    paused.set({{reverb_on, false}});
    EXPECT_EQ(peak(paused.process(paused.steady(0, 0.5)).left), 0);
    paused.set({{reverb_on, true}});
    const Stereo tail = running.process(running.steady(0, 0.1));
    EXPECT_GT(peak(tail.left), 1e-4);
    // The tails must match exactly: the half second of silence spent switched off may not have
    // moved the reverb at all.
    EXPECT_EQ(paused.process(paused.steady(0, 0.1)).left, tail.left);
}

// At the low rates, and at this tempo, feedback loops are shorter than a chunk.
TEST(EffectChain, SoundsTheSameHoweverTheAudioIsCut) {
    std::mt19937 random(1);
    const Stereo input{noise(random, 20000, 0.3F), noise(random, 20000, 0.3F)};
    for (const double rate : {1000, 3000, 16000, 48000}) {
        for (const ParamId on : FX_ON_ROWS) {
            const auto render = [&](std::size_t chunk_frames) {
                // A new rig for each run starts from the same state, so that only the cutting
                // differs.
                EffectsRig rig({{on, true}, {delay_sync, true}, {flanger_rate, 8}, {eq_mid, 6}},
                               rate);
                rig.tempo = 9000;
                rig.chunk_frames = chunk_frames;
                return rig.process(input).right;
            };
            const std::vector<float> one_by_one = render(1);
            // Chunks of 11 do not divide the input: 1818 of them leave a last one of 2 frames.
            for (const std::size_t frames : {11, 16}) {
                std::vector<float> difference = render(frames);
                std::ranges::transform(difference, one_by_one, difference.begin(), std::minus{});
                EXPECT_LT(peak(difference), 1e-6) << PARAMS[on].id << " at " << rate;
            }
        }
    }
}

TEST(EffectChain, SurvivesSettingsThatJumpBetweenTheirExtremes) {
    std::mt19937 random(2);
    for (const double rate : {1000, 4000, 11025, 48000, 768000}) {
        EffectsRig rig({}, rate);
        for (int round = 0; round < 1500; ++round) {
            // The loop relies on the rows of the effects lying together, from the first slot to
            // the reverb's mix. About a quarter of them jump in a round, slots included.
            for (std::size_t row = fx_slot1; row <= reverb_mix; ++row)
                if (random() % 4 == 0)
                    rig.p[row] = random() % 2 ? PARAMS[row].min : PARAMS[row].max;
            // The tempo goes to extremes as well, where a synced time comes out close to zero or
            // enormous.
            rig.tempo = random() % 2 ? 1e-30F : 1e30F;
            ASSERT_LE(peak(rig.process(noise(random, 1 + random() % 60, 20)).left), 1);
        }

        // A state that is no longer finite would silence the master stage for good.
        for (std::size_t row = fx_slot1; row <= reverb_mix; ++row)
            rig.p[row] = PARAMS[row].default_value;
        for (const ParamId on : FX_ON_ROWS) rig.p[on] = 1;
        // This gives the glides and the loud leftovers time to settle before the sine has to come
        // through.
        rig.process(std::vector<float>(20000));
        EXPECT_GT(peak(rig.process(rig.sine(440, 0.5, 0.1)).left), 0.01) << rate;
    }
}

} // namespace
} // namespace tavrin::test
