/*
 * Compares what the oscillators play with waves written down as functions of phase. The reference
 * is analysed into harmonics numerically, the sound is measured at the matching frequencies, and
 * the two must agree. Pitch, hard sync, aliasing, unison, noise and wavetables each have tests of
 * their own. Most checks first divide by UNIT, so that they deal with amplitudes relative to one
 * oscillator at full level.
 */
#include "bare_synth.h"
#include "dsp/tuning/scala.h"
#include "dsp/wavetable/factory_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace tavrin::test {
namespace {

using namespace param;
using std::numbers::pi;

std::vector<float> play(Note note, const std::vector<Setting>& settings, double seconds = 0.5) {
    BareSynth synth(settings);
    synth.press(note);
    return synth.listen(seconds);
}

/// A harmonic's amplitude in the wave that `shape` gives over the phases 0..1.
double harmonic_of(const std::function<double(double)>& shape, int harmonic) {
    constexpr int points = 20000;
    double real = 0, imaginary = 0;
    for (int i = 0; i < points; ++i) {
        // Sampling at the middle of each step keeps clear of the phases 0, 0.2 and 0.5, where some
        // of the waves jump and the value would depend on a comparison.
        const double phase = (i + 0.5) / points;
        real += shape(phase) * std::cos(2 * pi * harmonic * phase);
        imaginary += shape(phase) * std::sin(2 * pi * harmonic * phase);
    }
    // Combining both projections drops the phase, so the reference need not start where the
    // oscillator does. A plain sine gives exactly 1 for its first harmonic.
    return 2 * std::hypot(real, imaginary) / points;
}

double sine(double phase) {
    return std::sin(2 * pi * phase);
}

TEST(Oscillator, PitchIsWithinAHundredthOfACent) {
    const struct {
        Note note;
        std::vector<Setting> settings;
        double pitch;
    } cases[] = {
        {69, {}, 69},
        {127, {}, 127},
        {60, {{osc1_oct, 2}, {osc1_semi, -5}, {osc1_fine, 30}}, 79.3},
        {74, {{tuning, TuningSystem::BayatiQuarter}}, 73.5},
        {84, {{osc1_level, 0}, {sub_level, 1}, {sub_wave, SubWave::Sine}}, 72},
        {72, {{osc1_level, 0}, {osc3_level, 1}, {osc3_wave, Waveform::Wavetable}}, 72},
    };
    for (const auto& [note, settings, pitch] : cases) {
        const double expected = note_frequency(pitch);
        const double found = frequency_near(play(note, settings), expected, RATE);
        EXPECT_NEAR(cents_between(found, expected), 0, 0.01) << pitch;
    }
}

TEST(Oscillator, FollowsTheBendAndALoadedScale) {
    BareSynth synth({{bend_range, 12}, {tuning, TuningSystem::ScalaFile}});
    synth.shared.set_scala(std::make_shared<Scale>(*parse_scl("fifths\n1\n3/2")));
    synth.send(Event::pitch_bend(-0.5F));
    synth.press(62);
    // The scale repeats after one degree of 3/2, and key 62 is two steps above the root at 60,
    // hence 1.5 twice. Half of a 12 semitone bend downwards moves the root to 54, so the result is
    // about 416 Hz.
    const double expected = note_frequency(60 - 6) * 1.5 * 1.5;
    EXPECT_NEAR(cents_between(frequency_near(synth.listen(), expected, RATE), expected), 0, 0.01);
}

TEST(Oscillator, WavesWarpsAndCrossModulationHaveTheirHarmonics) {
    const auto warped = [](Warp warp) -> std::vector<Setting> {
        return {{osc1_warp, warp}, {osc1_warp_amt, 0.5}};
    };
    const auto table = [](TableChoice choice, double pos) -> std::vector<Setting> {
        return {{osc1_wave, Waveform::Wavetable}, {osc1_table, choice}, {osc1_wtpos, pos}};
    };
    // Each pair is a patch and the wave it must produce over one period of 55 Hz. The functions
    // carry the mapping of the knobs, for example an FM amount of 0.3 as a phase swing of 0.135,
    // so a changed scale in the engine shows up here.
    const std::pair<std::vector<Setting>, std::function<double(double)>> cases[] = {
        {{{osc1_wave, Waveform::Tri}}, [](double p) { return std::asin(sine(p)) * 2 / pi; }},
        {{{osc1_wave, Waveform::Saw}}, [](double p) { return 2 * p - 1; }},
        {{{osc1_wave, Waveform::Pulse}, {osc1_pw, 0.2}}, [](double p) { return p < 0.2 ? 1 : -1; }},
        {warped(Warp::Sync), [](double p) { return sine(4.5 * p); }},
        {warped(Warp::Bend), [](double p) { return sine(p * p * p); }},
        {warped(Warp::Mirror), [](double p) { return sine(p < 0.5 ? 1.5 * p : 1 - p / 2); }},
        {warped(Warp::Squeeze),
         [](double p) { return sine(p < 0.265 ? p / 0.53 : 0.5 + (p - 0.265) / 1.47); }},
        {warped(Warp::Quantize), [](double p) { return sine(std::floor(p * 17.5) / 17.5); }},
        {table(TableChoice::Custom, 0), sine},
        {table(TableChoice::Fm, 1),
         [](double p) { return std::sin(2 * pi * p + 7 * sine(2 * p)); }},
        {table(TableChoice::Fold, 0.5),
         [](double p) {
             // Position 0.5 falls between two stored frames, so the expected wave is the average
             // of both and not a single fold at 2π.
             return (std::sin(1.9 * pi * sine(p)) + std::sin(2.1 * pi * sine(p))) / 2;
         }},
        {{{osc2_wave, Waveform::Sine}, {osc2_oct, 1}, {osc1_fm, 0.3}},
         [](double p) { return sine(p + 0.135 * sine(2 * p)); }},
        {{{osc1_level, 0}, {osc2_wave, Waveform::Sine}, {osc2_oct, 1}, {ring_mod, 1}},
         [](double p) { return sine(p) * sine(2 * p); }},
        {{{osc1_level, 0},
          {osc2_wave, Waveform::Sine},
          {osc2_semi, 7},
          {osc2_level, 1},
          {osc2_sync, true}},
         [](double p) { return sine(p * std::exp2(7 / 12.0)); }},
        {{{osc1_level, 0}, {osc1_oct, 1}, {sub_level, 1}},
         [](double p) { return p < 0.5 ? 1 : -1; }},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Note 33 is 55 Hz, which leaves the first eight harmonics far below half the rate, where
        // aliasing barely touches the comparison.
        const std::vector<float> sound = play(33, cases[i].first);
        for (int n = 1; n <= 8; ++n)
            EXPECT_NEAR(amplitude_at(sound, 55.0 * n, RATE) / UNIT, harmonic_of(cases[i].second, n),
                        0.004)
                << "case " << i << ", harmonic " << n;
    }
}

TEST(Oscillator, SyncAlsoRestartsASilentOscillator) {
    // Oscillator 1 wraps every 245 ms. Seven copies that start together add up to 7 / √7.
    BareSynth synth({{osc1_level, 0},
                     {osc1_oct, -3},
                     {osc2_wave, Waveform::Sine},
                     {osc2_oct, 3},
                     {osc2_uni, 7},
                     {osc2_detune, 0},
                     {osc2_spread, 0},
                     {osc2_sync, true}});
    synth.press(24);
    // The first wrap falls within this stretch, while oscillator 2 is still at level 0. The copies
    // heard afterwards are lined up only if the sync was carried out without regard to the level.
    synth.render(0.25);
    synth.set({{osc2_level, 1}});
    EXPECT_NEAR(amplitude_at(synth.listen(0.1), note_frequency(60), RATE) / UNIT, std::sqrt(7),
                0.01);
}

TEST(Oscillator, AliasesAreHeldDown) {
    const double pitch = note_frequency(105);
    const std::vector<float> saw = play(105, {{osc1_wave, Waveform::Saw}});
    const std::vector<float> table =
        play(105, {{osc1_wave, Waveform::Wavetable}, {osc1_wtpos, 0.4}});
    // Note 105 is 3520 Hz, so harmonics 8 to 12 lie between 28160 and 42240 Hz and fold back to
    // between 19840 and 5760 Hz, away from the true harmonics.
    for (int n = 8; n <= 12; ++n) {
        // PolyBLEP is a two-sample triangular kernel, so it weighs each harmonic by sinc².
        const double x = pi * n * pitch / RATE;
        const double expected = UNIT * 2 / (pi * n) * std::pow(std::sin(x) / x, 2);
        EXPECT_NEAR(to_db(amplitude_at(saw, RATE - n * pitch, RATE) / expected), 0, 0.1) << n;
        EXPECT_LT(to_db(amplitude_at(table, RATE - n * pitch, RATE) / UNIT), -90) << n;
    }
    // The fourth harmonic, at 14080 Hz, must still be there: a table robbed of its treble would
    // pass the alias check too easily.
    EXPECT_GT(to_db(amplitude_at(table, 4 * pitch, RATE) / UNIT), -20);
}

TEST(Oscillator, UnisonSpreadsInPitchAndAcrossTheField) {
    BareSynth synth({{osc1_uni, 7}, {osc1_detune, 1}, {osc1_spread, 1}});
    synth.press(93);
    synth.render(0.1);
    // The copies lie about 24 Hz apart around 1760 Hz, so a full second is rendered to tell them
    // apart.
    const Stereo sound = synth.render(1);
    for (int j = 0; j < 7; ++j) {
        // x runs from -1 to 1 in steps of a third and sets both the pitch, up to 0.7 semitones
        // either way, and the place. The lowest copy has √(2 / 7) on the left and nothing on the
        // right; the squares of both sides add up to 2 / 7 for each copy.
        const double x = j / 3.0 - 1;
        const double frequency = note_frequency(93 + 0.7 * x);
        EXPECT_NEAR(amplitude_at(sound.left, frequency, RATE) / UNIT, std::sqrt((1 - x) / 7), 1e-3);
        EXPECT_NEAR(amplitude_at(sound.right, frequency, RATE) / UNIT, std::sqrt((1 + x) / 7),
                    1e-3);
    }
}

TEST(Oscillator, NoiseComesFromTheVoicesOwnSeed) {
    BareSynth synth({{osc1_level, 0}, {noise_level, 1}});
    synth.press(60);
    // Rendering begins directly with the press, because the generator below advances once per
    // frame and has to start level with the voice.
    const std::vector<float> sound = synth.render_frames(200).left;
    std::uint32_t x = 0x9E3779B9;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // The state moves on before the attack is skipped, so the two sequences stay in step. The
        // upper 24 bits become a value from -1 to just below 1.
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        if (i < 50) continue; // the attack
        EXPECT_NEAR(sound[i], ((x >> 8) * 0x1p-23 - 1) * 0.7 * UNIT, 1e-4);
    }
}

TEST(Wavetable, AnImportedTableReachesASoundingNote) {
    BareSynth synth({{osc1_wave, Waveform::Wavetable}, {osc1_table, TableChoice::Custom}});
    synth.press(60);
    // The note must already sound with the table it had before the import, or the test would not
    // show that a running voice picks up the new one.
    EXPECT_TRUE(synth.sounds(60));

    WaveFrame octave{};
    // Two cycles in a frame make key 60 sound as note 72. The offset of 5 and the amplitude of 0.1
    // must both be gone afterwards, as the check expects a full-level tone.
    for (std::size_t i = 0; i < FRAME_SIZE; ++i)
        octave[i] = static_cast<float>(5 + 0.1 * sine(2.0 * static_cast<double>(i) / FRAME_SIZE));
    synth.shared.set_custom_wavetable(0,
                                      std::make_shared<Wavetable>(build_table({&octave, 1}, "")));
    EXPECT_NEAR(amplitude_at(synth.listen(), note_frequency(72), RATE), UNIT, 1e-3);
}

TEST(Wavetable, AdditiveTablesHaveTheirSpectra) {
    const auto amplitude = [](TableChoice choice, float pos, int n) {
        const Wavetable& table = chosen_table(choice, nullptr);
        return harmonic_of([&](double p) { return table.sample(0, pos, static_cast<float>(p)); },
                           n);
    };
    // At the end of the table harmonic n has 0.25 / n, and harmonic 49 has 1 on top of that, so it
    // is about four times as strong as the fundamental.
    EXPECT_NEAR(amplitude(TableChoice::Harmonic, 1, 49) / amplitude(TableChoice::Harmonic, 1, 1),
                (0.25 / 49 + 1) / 0.25, 0.02);
    // The seventh harmonic of 110 Hz lies 30 Hz below the first formant of "a".
    EXPECT_NEAR(amplitude(TableChoice::Vocal, 0, 7) / amplitude(TableChoice::Vocal, 0, 1),
                std::pow(7, -0.6) * (std::exp(-9.0 / 121) + 0.01) / 0.01, 0.05);
}

} // namespace
} // namespace tavrin::test
