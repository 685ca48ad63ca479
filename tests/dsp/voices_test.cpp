/*
 * Checks which notes the synth keeps sounding as keys, pedal, voice limit and voice mode change.
 * Most tests send events to a BareSynth and compare the notes that still sound, while others read
 * the voice count, envelope stage or cutoff that the engine shares after a render. Renders between
 * events matter, since they let envelopes move and voices end.
 */
#include "bare_synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavrin::test {
namespace {

using namespace param;
using Notes = std::vector<int>;

constexpr Note C = 72, E = 76, G = 79, B = 83;

// The result is in order of pitch, not of pressing, so expected lists must be written from C up to
// B.
Notes sounding(BareSynth& synth) {
    Notes notes;
    for (const int note : {C, E, G, B})
        if (synth.sounds(note)) notes.push_back(note);
    return notes;
}

TEST(Poly, StealsTheQuietestReleasedVoiceElseTheOldest) {
    BareSynth held({{voices, 3}});
    // E is pressed before the lower C, so that losing E shows that age decides and not pitch.
    for (const Note note : {E, C, G, B}) held.press(note);
    EXPECT_EQ(sounding(held), (Notes{C, G, B}));

    BareSynth fading({{voices, 3}, {a_release, 10}});
    for (const Note note : {C, E, G}) fading.press(note);
    fading.render(0.1);
    fading.lift(G);
    // G has faded for 0.1 s when E is lifted, so G is the quieter of the two. It goes although
    // both C and E are older.
    fading.render(0.1);
    fading.lift(E);
    fading.press(B);
    EXPECT_EQ(sounding(fading), (Notes{C, E, B}));
}

TEST(Poly, ARepeatedNoteKeepsItsVoiceAndALowerLimitReleasesTheRest) {
    BareSynth synth({{volume, -12}});
    for (Note note = 40; note < 60; ++note) synth.press(note);
    // Twenty keys are down, but only 16 voices may sound.
    synth.render(0.01);
    EXPECT_EQ(synth.shared.active_voices.load(), 16U);

    synth.set({{voices, 9}});
    synth.render(0.01);
    EXPECT_EQ(synth.shared.active_voices.load(), 9U);

    synth.send(Event::all_notes_off());
    synth.render(0.01);
    synth.press(C);
    synth.press(C);
    synth.render(0.01);
    EXPECT_EQ(synth.shared.active_voices.load(), 1U);
}

TEST(Poly, ThePedalHoldsOnlyKeysThatWentUp) {
    BareSynth synth;
    synth.pedal(true);
    synth.press(C);
    synth.press(E);
    // A press at velocity 0 counts as lifting the key, so from here only the pedal holds C.
    synth.press(C, 0);
    EXPECT_EQ(sounding(synth), (Notes{C, E}));
    synth.pedal(false);
    EXPECT_EQ(sounding(synth), Notes{E});
}

TEST(Poly, AVoiceThatStartsFromSilenceRemembersNothing) {
    // Full resonance at a low cutoff makes the filters ring for long, so any state left in a
    // reused voice would change the second pass. The comparison is exact.
    BareSynth synth({{reso, 1},
                     {cutoff, 50},
                     {oversample, Oversampling::Always},
                     {sub_level, 1},
                     {filt2_on, true},
                     {reso2, 1}});
    const auto play = [&] {
        synth.press(C);
        const Stereo sound = synth.render(0.1);
        synth.lift(C);
        synth.render(0.01);
        return sound.left;
    };
    const std::vector<float> first = play();
    EXPECT_EQ(play(), first);
}

TEST(Mono, FallsBackToTheKeyStillDownAndOnlyLegatoKeepsTheEnvelope) {
    for (const VoiceMode mode : {VoiceMode::Mono, VoiceMode::Legato}) {
        BareSynth synth({{voice_mode, mode}});
        synth.press(C);
        synth.press(E);
        synth.render(0.1);
        synth.press(G);
        // Rendering no frames updates the shared stage without moving the envelope on, so a
        // restarted envelope is still seen in its attack. The 0.1 s before had brought it to
        // sustain.
        synth.render_frames(0);
        EXPECT_EQ(synth.shared.envelopes[AMP_ENV].stage.load(),
                  mode == VoiceMode::Mono ? EnvStage::Attack : EnvStage::Sustain);

        // Lifting a key that isn't sounding changes nothing but the memory of keys: when G goes up
        // next, the synth must pass over E and return to C.
        synth.lift(E);
        EXPECT_EQ(sounding(synth), Notes{G});
        synth.lift(G);
        EXPECT_EQ(sounding(synth), Notes{C});
        synth.lift(C);
        EXPECT_EQ(sounding(synth), Notes{});
    }
}

TEST(Mono, AKeyLiftedUnderAnotherModeOrEngineDoesNotComeBack) {
    for (const Setting meanwhile :
         {Setting{voice_mode, VoiceMode::Poly}, {engine, EngineKind::Sampler}}) {
        BareSynth synth({{voice_mode, VoiceMode::Mono}});
        synth.press(C);
        synth.set({meanwhile});
        synth.render(0.01);
        // C goes up while mono mode is not in charge. If the synth still remembered it as down,
        // lifting E below would bring it back.
        synth.lift(C);

        synth.set({{voice_mode, VoiceMode::Mono}, {engine, EngineKind::Synth}});
        synth.render(0.01);
        synth.press(E);
        synth.lift(E);
        EXPECT_EQ(sounding(synth), Notes{});
    }
}

TEST(Legato, PedalUpSparesAKeyThatIsDown) {
    BareSynth synth({{voice_mode, VoiceMode::Legato}});
    synth.pedal(true);
    synth.press(C);
    synth.lift(C);
    EXPECT_EQ(sounding(synth), Notes{C});
    // E takes over the only voice. Its key is down, so it outlives the pedal, and C doesn't
    // return.
    synth.press(E);
    synth.pedal(false);
    EXPECT_EQ(sounding(synth), Notes{E});
}

TEST(Glide, ANewVoiceSlidesFromTheLastNote) {
    BareSynth synth({{glide, 1}, {key_track, 1}, {cutoff, 1000}});
    synth.press(60);
    synth.press(72);
    synth.render(0.3);
    // With full key tracking the cutoff shows the gliding pitch. After 0.3 s, one time constant,
    // the slide has covered 1 - 1/e of the octave, so the cutoff is near 1550 Hz on its way from
    // 1000 to 2000.
    EXPECT_NEAR(synth.shared.cutoff_hz.load(), 1000 * std::exp2(1 - 1 / std::numbers::e), 0.5);
}

} // namespace
} // namespace tavrin::test
