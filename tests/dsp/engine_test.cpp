/*
 * Plays complete engines through an event rig and judges the rendered samples and the state they
 * publish. A seeded player gives two builds of the engine the same settings and notes and demands
 * equal output, while the remaining tests feed in extreme scales, a reset, queued events and a
 * change of engine. The sampler cases rely on a bank of noise being sent before the first key is
 * pressed. Results are mostly judged by their peak, with separate checks that a sound is present
 * and that it has gone.
 */
#include "bare_synth.h"
#include "dsp/banks/sample_bank.h"
#include "dsp/tuning/scala.h"

#include <gtest/gtest.h>

#include <random>

namespace tavrin::test {
namespace {

using namespace param;

/// Noise on every key: once as it is, and once looped and filtered.
std::shared_ptr<const SampleBank> noise_bank() {
    Sample noise{std::vector<std::int16_t>(4000), 44100};
    // The generator starts from its fixed default seed, so each call builds the same noise;
    // comparing two separately built engines depends on that. The cast keeps the low 16 bits,
    // which spreads the values over the whole sample range.
    std::ranges::generate(noise.data, [random = std::mt19937()]() mutable {
        return static_cast<std::int16_t>(random());
    });
    const SampleRegion plain{.pitch_keycenter = 60};
    const SampleRegion looped{
        .loop_on = true, .loop_end = 900, .pitch_keycenter = 70, .filter_on = true, .cutoff = 900};
    return std::make_shared<SampleBank>(SampleBank{{noise}, {plain, looped}});
}

/// Random settings and playing, the same for the same seed.
std::vector<float> improvise(unsigned seed, EngineRig::Factory factory) {
    std::mt19937 random(seed);
    // The remainder runs from 0 to 1000, so both 0 and 1 can come up and a knob can land on either
    // end of its range.
    const auto unit = [&] { return static_cast<float>(random() % 1001) / 1000; };
    std::vector<Setting> settings;
    // Each draw moves the one generator on, so the number and order of draws decide everything
    // that follows. Adding a row to PARAMS therefore gives each seed a different performance,
    // though still the same one for both engines.
    for (const ParamInfo& info : PARAMS)
        if (random() % 2 == 0) settings.emplace_back(info.row, info.from_norm(unit()));
    // Appended after the random rows so that the seed decides the engine. Even seeds give the
    // Synth, 1, 5, 9 and so on the piano, and 3, 7, 11 and so on the sampler: 30, 15 and 15 of the
    // 60 seeds.
    settings.emplace_back(engine, seed % 2 == 0   ? EngineKind::Synth
                                  : seed % 4 == 1 ? EngineKind::ModeledPiano
                                                  : EngineKind::Sampler);

    EngineRig rig(settings, 44100, factory);
    rig.shared.banks.send(noise_bank());
    std::vector<float> sound;
    for (int block = 0; block < 40; ++block) {
        const auto key = static_cast<Note>(36 + random() % 48);
        // Two blocks press for each one that lifts. The lifted key is drawn afresh, so it is often
        // one that is not down, and that case is exercised as well.
        block % 3 == 2 ? rig.lift(key) : rig.press(key, unit());
        rig.send(Event::pitch_bend(unit() - 0.5F));
        // Lengths from 1 to 300 frames make the block borders fall at irregular places.
        const Stereo out = rig.render_frames(1 + random() % 300);
        sound.insert(sound.end(), out.left.begin(), out.left.end());
        sound.insert(sound.end(), out.right.begin(), out.right.end());
    }
    return sound;
}

TEST(Engine, RendersTheSameSamplesOnEveryProcessor) {
    // The avx2 engine may contain instructions that an older processor cannot run, so the test has
    // to leave before calling it.
    if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "this processor has only the baseline";
    for (unsigned seed = 0; seed < 60; ++seed)
        ASSERT_EQ(improvise(seed, baseline::make_engine), improvise(seed, avx2::make_engine))
            << seed;
}

// The master stage makes silence of a NaN, and the reverb carries one on for ever: so the root,
// whose offset is 0 in every scale, is heard only if nothing has gone wrong.
TEST(Engine, NoScaleMakesTheOutputNonFinite) {
    for (const char* degrees :
         {"3.0e38\n-3.0e38", "-3.0e38\n3.0e38", "1e-300\n1e300", "0.0\n9600.0"}) {
        for (const EngineKind kind :
             {EngineKind::Synth, EngineKind::ModeledPiano, EngineKind::Sampler}) {
            EngineRig rig({{engine, kind},
                           {tuning, TuningSystem::ScalaFile},
                           {glide, 0.01},
                           {key_track, 1},
                           {osc1_uni, 7},
                           {osc2_wave, Waveform::Wavetable},
                           {osc2_level, 1},
                           {osc2_oct, 3},
                           {sub_level, 1}});
            rig.shared.banks.send(noise_bank());
            // The result of the parser is dereferenced unchecked, so each text in the list must be
            // one that it accepts.
            rig.shared.set_scala(
                std::make_shared<Scale>(*parse_scl(std::string("wild\n2\n") + degrees)));
            // Key 60 is the root and 59 and 61 are its neighbours. The outer keys repeat the scale
            // many times over: with two degrees to a repetition, key 127 is 67 steps up, which is
            // 33 repetitions and one degree.
            for (const int key : {0, 59, 60, 61, 62, 127}) rig.press(static_cast<Note>(key));
            const double loudest = peak(rig.render(0.1).left);
            EXPECT_TRUE(loudest > 0.01 && loudest <= 1) << degrees << " peaks at " << loudest;
        }
    }
}

TEST(Engine, AResetSilencesEveryInstrumentAndEffectAtOnce) {
    for (const EngineKind kind :
         {EngineKind::Synth, EngineKind::ModeledPiano, EngineKind::Sampler}) {
        // Everything that remembers sound: a ringing comb, every effect, a latched arpeggio.
        EngineRig rig({{engine, kind},   {volume, 0},     {filt_type, FilterType::CombPlus},
                       {reso, 0.9},      {a_release, 2},  {arp_on, 1},
                       {arp_latch, 1},   {dist_on, 1},    {chorus_on, 1},
                       {phaser_on, 1},   {flanger_on, 1}, {crush_on, 1},
                       {delay_on, 1},    {delay_fb, 0.9}, {reverb_on, 1},
                       {reverb_size, 1}, {eq_on, 1},      {eq_low, 15},
                       {comp_on, 1},     {ott_on, 1}});
        rig.shared.banks.send(noise_bank());
        rig.pedal(true);
        for (const int key : {48, 60, 67}) rig.press(static_cast<Note>(key));
        ASSERT_GT(peak(rig.render(0.5).left), 0.01) << static_cast<int>(kind);

        rig.reset();
        // Nothing is lifted before the reset, and the pedal is still down, so the silence has to
        // come from the reset alone.
        const Stereo after = rig.render_frames(512);
        EXPECT_LT(std::max(peak(after.left), peak(after.right)), 1e-6) << static_cast<int>(kind);
        // The bank is not sent again, so for the sampler this also shows that a reset keeps the
        // loaded bank.
        rig.press(72);
        EXPECT_GT(peak(rig.render(0.2).left), 0.01) << static_cast<int>(kind);
    }
}

TEST(Engine, PlaysQueuedEventsAndShowsWhatItPlayed) {
    BareSynth synth({{tuning, TuningSystem::BayatiQuarter}});
    // Empties the scope so that what is read later begins with the 37 frames rendered below.
    synth.shared.scope.clear();
    synth.shared.events.send(Event::note_on(60, 1));
    synth.shared.events.send(Event::mod_wheel(0.25F));
    const Stereo sound = synth.render_frames(37);

    std::vector<float> scope(100);
    // The buffer is longer than the 37 frames, and cutting it to the count that was read lets the
    // comparison catch surplus samples as well as missing ones.
    scope.resize(synth.shared.scope.try_read(scope));
    EXPECT_EQ(scope, sound.left);
    EXPECT_GT(peak(sound.right), 0);
    EXPECT_EQ(double{synth.shared.peak[1].load()}, peak(sound.right));
    EXPECT_EQ(synth.shared.mod_wheel.load(), 0.25F);
    EXPECT_EQ(synth.shared.tuning_offsets[62].load(), -0.5F);
}

TEST(Engine, AChangeOfEngineLetsNotesRingOut) {
    BareSynth synth({{a_release, 0.5}});
    synth.press(60);
    synth.render(0.1);
    synth.set({{engine, EngineKind::Sampler}});
    // No key is lifted here: the change of engine itself starts the release. The note must still
    // be loud at first and must be gone after its 0.5 s.
    EXPECT_GT(peak(synth.render(0.5).left), UNIT / 2);
    EXPECT_EQ(peak(synth.listen()), 0);
}

} // namespace
} // namespace tavrin::test
