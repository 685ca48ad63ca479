/*
 * Tests the string model of the piano, first through the engine with body, noise and reverb turned
 * off, then directly. Pitch and decay are measured from the sound and compared with formulas for
 * the keyboard, and the damper and pedal tests reuse the same decay measurement. Since each
 * measurement renders audio, the order of the calls sets which part of a note is heard. The direct
 * tests push rates, tunings and settings to extremes and ask that the strings stay bounded.
 */
#include "dsp/piano/modeled_piano.h"
#include "support/engine_rig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace tavrin::test {
namespace {

using namespace param;

/// The modelled piano with its strings in unison and nothing around them, changed by `settings`.
class BarePiano : public EngineRig {
public:
    // The rig gets the plain piano first and the caller's settings afterwards, so a test can turn
    // detune or another of these rows back on.
    explicit BarePiano(const std::vector<Setting>& settings = {}, double sample_rate = 48000)
        : EngineRig({{engine, EngineKind::ModeledPiano},
                     {pn_detune, 0},
                     {pn_body, 0},
                     {pn_noise, 0},
                     {reverb_on, false}},
                    static_cast<float>(sample_rate)),
          rate(sample_rate) {
        set(settings);
        render_frames(8000); // the output fades in
    }

    /// How long the fundamental takes to lose 60 dB, judged by the next `seconds`.
    double t60(double note, double seconds) {
        // Each call renders further, so calling it twice compares two neighbouring halves of the
        // time given.
        const auto level = [&] {
            return to_db(amplitude_at(render(seconds / 2).left, note_frequency(note), rate));
        };
        const double before = level();
        // The halves lie seconds / 2 apart, and the drop between them is extended to 60 dB. A fall
        // of 6 dB over 0.1 s gives 1 s. This takes the decay to be exponential, and it moves the
        // note on by the whole time.
        return 60 * (seconds / 2) / (before - level());
    }

    double rate;
};

double free_t60(double note, double decay = 1) {
    // The lowest key, 21, rings for 16 s, and the time halves with each 22 semitones: 8 s at 43
    // and about 4.7 s at 60.
    return 16 * decay * std::exp2(-(note - 21) / 22);
}

TEST(ModeledPiano, IsInTuneAndDecaysInItsTimeAcrossTheKeyboard) {
    for (const auto& [rate, decay] : {std::pair{44100.0, 1.0}, {96000.0, 0.5}}) {
        for (const Note note : std::vector<Note>{21, 32, 45, 47, 60, 71, 72, 88, 96, 108}) {
            BarePiano piano({{pn_decay, decay}}, rate);
            piano.press(note);
            // A tenth of the decay time keeps the high notes from dying away before they are
            // measured and gives the low ones enough change to measure.
            const double seconds = free_t60(note, decay) / 10;
            const double pitch =
                frequency_near(piano.render(seconds).left, note_frequency(note), rate);
            // The tuning all-pass is exact only for periods of many samples.
            EXPECT_NEAR(cents_between(pitch, note_frequency(note)), 0, note > 100 ? 2 : 0.5)
                << int{note};
            EXPECT_NEAR(piano.t60(note, seconds) / free_t60(note, decay), 1, 0.04) << int{note};
        }
    }
}

TEST(ModeledPiano, FollowsTheTuningAndBendsNotesThatSound) {
    BarePiano piano({{tuning, TuningSystem::BayatiQuarter}, {bend_range, 12}});
    const double note = 62 + double{piano.shared.tuning_offsets[62].load()};
    // Without an offset the test could not tell whether the tuning is applied at all.
    ASSERT_NE(note, 62);
    piano.press(62);
    for (const float bend : {0.0F, 0.25F, -1.0F}) {
        // The same note sounds throughout, so each bend has to retune a string that is already
        // ringing.
        piano.send(Event::pitch_bend(bend));
        const double expected = note_frequency(note + 12 * double{bend});
        const double pitch = frequency_near(piano.render(0.3).left, expected, piano.rate);
        EXPECT_NEAR(cents_between(pitch, expected), 0, 0.5) << bend;
    }
}

TEST(ModeledPiano, StiffnessStretchesThePartials) {
    const auto stretch = [](double stiffness) {
        BarePiano piano({{pn_stiff, stiffness}});
        piano.press(36);
        const double harmonic = 30 * note_frequency(36);
        return cents_between(frequency_near(piano.render(0.5).left, harmonic, piano.rate, 25),
                             harmonic);
    };
    // Four all-passes of -0.488 delay that partial 0.43 samples less, of a period of 734.
    EXPECT_NEAR(stretch(1) - stretch(0), 1.02, 0.1);
}

TEST(ModeledPiano, TwoDetunedStringsCancelHalfwayThroughTheirBeat) {
    BarePiano piano({{pn_detune, 1}, {pn_decay, 3}});
    piano.press(44);
    const double frequency = note_frequency(44);
    // Full detune puts the strings 2.2 cents apart. At about 104 Hz they beat 0.13 times a second
    // and stand opposed after about 3.8 s. With this decay the note itself loses under 3 dB in a
    // second, so a drop of 25 dB can only come from cancelling.
    const double half_beat = 0.5 / (frequency * (std::exp2(2.2 / 1200) - 1));
    const Stereo out = piano.render(half_beat + 0.1);
    const auto level = [&](double time) {
        return to_db(amplitude_at(between(out.left, time - 0.1, time + 0.1, piano.rate), frequency,
                                  piano.rate));
    };
    EXPECT_LT(level(half_beat), level(half_beat - 1) - 25);
}

TEST(ModeledPiano, PansByKeyAndCurvesTheVelocity) {
    const auto strike = [](Note note, float velocity, double curve) {
        BarePiano piano({{pn_width, 0.5}, {pn_vel_curve, curve}});
        piano.press(note, velocity);
        return piano.render(0.1);
    };
    const Stereo bass = strike(42, 0.5, 0);
    // The gains of the sides are √(1 + x) and √(1 - x); here x is 0.25 towards the left.
    EXPECT_NEAR(rms(bass.left) / rms(bass.right), std::sqrt(1.25 / 0.75), 1e-4);
    // The curve knob moves the exponent of the velocity from 0.6 to 2. Striking at 0.5 therefore
    // gets quieter by 0.5 to the power of 1.4, about 0.38.
    EXPECT_NEAR(rms(strike(42, 0.5, 1).left) / rms(bass.left), std::pow(0.5, 2 - 0.6), 1e-4);
}

TEST(ModeledPiano, ADamperFallsWithTheKeyOrWithThePedal) {
    const struct {
        Note note;
        bool pedal;
        double with_key_up, with_pedal_up;
    } cases[] = {{60, false, 0.5, 0.5},
                 {60, true, free_t60(60), 0.5},
                 {88, true, free_t60(88), 0.5},
                 {89, false, free_t60(89), free_t60(89)}};
    for (const auto& [note, pedal, with_key_up, with_pedal_up] : cases) {
        BarePiano piano({{pn_release, 0.5}});
        const auto t60 = [&, key = note] {
            piano.render(0.04); // the damper lands
            return piano.t60(key, 0.1);
        };
        // The pedal goes down before the key comes up, because otherwise the damper would already
        // have fallen.
        piano.pedal(pedal);
        piano.press(note);
        piano.lift(note);
        EXPECT_NEAR(t60() / with_key_up, 1, 0.03) << int{note};
        piano.pedal(false);
        EXPECT_NEAR(t60() / with_pedal_up, 1, 0.03) << int{note};
    }
}

TEST(ModeledPiano, ThePedalDoesNotDampAKeyThatIsDownAgain) {
    BarePiano piano;
    piano.pedal(true);
    piano.press(60);
    piano.lift(60);
    piano.render(0.05);
    piano.press(60);
    // The key is down again when the pedal rises, so the note must go on ringing freely. The
    // single voice checked below shows that the second stroke reused the first one's voice.
    piano.pedal(false);
    piano.render(0.05);
    EXPECT_NEAR(piano.t60(60, 0.2) / free_t60(60), 1, 0.03);
    EXPECT_EQ(piano.shared.active_voices.load(), 1);
}

TEST(ModeledPiano, ASlowDamperNeverProlongsANote) {
    BarePiano piano({{pn_decay, 0.25}, {pn_release, 1.5}});
    piano.press(84);
    piano.lift(84);
    piano.render(0.04);
    // The free decay of this key is about 0.55 s and the release is 1.5 s, so the shorter of the
    // two has to win.
    EXPECT_NEAR(piano.t60(84, 0.1) / free_t60(84, 0.25), 1, 0.03);
}

TEST(ModeledPiano, EvenKeysWithoutDampersStopWhenEverythingIsReleased) {
    const std::function<void(BarePiano&)> releases[] = {
        [](BarePiano& piano) { piano.send(Event::all_notes_off()); },
        [](BarePiano& piano) {
            piano.set({{engine, EngineKind::Synth}});
        },
        [](BarePiano& piano) {
            piano.set({{arp_on, true}});
        }};
    for (const auto& release : releases) {
        BarePiano piano({{pn_decay, 3}});
        piano.pedal(true);
        // Key 40 is held by the pedal alone and key 90 has no damper. Left alone they would take
        // about 26 s and 5 s to lose 60 dB, so silence after one second is the work of the
        // release.
        for (const Note note : std::vector<Note>{40, 90}) {
            piano.press(note);
            piano.lift(note);
        }
        piano.render(0.05);
        release(piano);
        // The first second must still contain sound: the notes have to fade and not be cut off.
        EXPECT_GT(peak(piano.render(1).left), 0.01);
        EXPECT_EQ(piano.shared.active_voices.load(), 0);
        EXPECT_EQ(peak(piano.render(0.1).left), 0);
    }
}

TEST(ModeledPiano, TheThirtyThirdNoteTakesAVoiceWhoseKeyIsUp) {
    BarePiano piano({{volume, -40}});
    piano.pedal(true);
    for (Note note = 60; note < 92; ++note) piano.press(note, 0.5);
    // The pedal keeps key 61 sounding, but it is the one voice of the 32 whose key is up. The next
    // press must take that voice and leave key 60 ringing.
    piano.lift(61);
    const auto level = [&](Samples sound, double note) {
        return amplitude_at(sound, note_frequency(note), piano.rate);
    };
    const Stereo before = piano.render(0.3);
    piano.press(100);
    const Stereo after = piano.render(0.3);
    EXPECT_EQ(piano.shared.active_voices.load(), 32);
    EXPECT_LT(level(after.left, 61), level(before.left, 61) / 100);
    EXPECT_GT(level(after.left, 60), level(before.left, 60) / 2);
}

// Below, the piano is heard directly: the master stage would hide a string that runs away.

/// The peak of the next `frames`.
double ring(ModeledPiano& piano, const PianoParams& params, std::size_t frames) {
    std::vector<float> sound;
    while (sound.size() < frames) {
        // The last chunk is cut short, so exactly the requested number of frames is rendered and
        // short requests keep their length.
        Chunk chunk{.frames = std::min(CHUNK_FRAMES, frames - sound.size())};
        piano.render(chunk, params);
        sound.insert(sound.end(), chunk.left.begin(), chunk.left.begin() + chunk.frames);
    }
    return peak(sound);
}

TEST(ModeledPiano, TheSoundboardIsStableAtLowRates) {
    const PianoParams params = PianoParams::from(ParamValues::defaults(), 0);
    for (const float rate : {1000.0F, 2000.0F}) {
        ModeledPiano piano(rate);
        piano.note_on(48, params, 1, 0);
        piano.note_off(48, params);
        EXPECT_LT(ring(piano, params, 5000), 1) << rate;
        // The string has been damped and has had seconds to die, so a soundboard that feeds itself
        // would still be heard here.
        EXPECT_LT(ring(piano, params, 100), 1e-6) << rate;
    }
}

TEST(ModeledPiano, StringsFarBeyondTheKeyboardStillDieAway) {
    PianoParams params = PianoParams::from(ParamValues::defaults(), 0);
    params.decay = 3;
    for (const float tune : {-960.0F, -60.0F, 24.0F, 48.0F, 100.0F, 960.0F}) {
        ModeledPiano piano(48000);
        // One key is below the range with dampers and the other above it, so damped and undamped
        // strings both meet each tuning. The loop further down stops early once no voice is left
        // and gives up after 20 s.
        for (const Note note : std::vector<Note>{0, 112}) {
            piano.note_on(note, params, 1, tune);
            piano.note_off(note, params);
        }
        for (int second = 0; second < 20 && piano.active_voices() > 0; ++second)
            ASSERT_LT(ring(piano, params, 48000), 10) << tune;
        EXPECT_EQ(piano.active_voices(), 0) << tune;
    }
}

TEST(ModeledPiano, WildPlayingAndBendingStaysBounded) {
    std::mt19937 random(3);
    for (const float rate : {1000.0F, 8000.0F, 48000.0F, 768000.0F}) {
        ModeledPiano piano(rate);
        ParamValues p = ParamValues::defaults();
        for (int round = 0; round < 3000; ++round) {
            // Walks from pn_hardness to pn_noise and relies on the piano's rows standing side by
            // side in that order. Each takes one end of its range in each round, which jumps the
            // settings about while strings ring.
            for (std::size_t row = pn_hardness; row <= pn_noise; ++row)
                p[row] = random() % 2 ? PARAMS[row].min : PARAMS[row].max;
            // The second argument runs from -24 to 24 in steps of 0.01 and jumps between rounds
            // without gliding.
            const auto params =
                PianoParams::from(p, static_cast<float>(random() % 4801) / 100 - 24);
            if (round % 100 == 0) piano.note_on(random() % NOTE_COUNT, params, 1, 0);
            // The limit is far above a normal level, so it reacts to a string that runs away and
            // not to a loud one. No note is released here, so strings from earlier rounds go on
            // meeting the new settings.
            ASSERT_LT(ring(piano, params, 1 + random() % 20), 1e4) << rate;
        }
    }
}

} // namespace
} // namespace tavrin::test
