/*
 * Checks which notes the arpeggiator plays and when. Most tests feed keys straight to an Arp, tick
 * it through a number of steps and compare the notes and frames collected with exact lists. The
 * last goes through a whole synth and listens to the sound. An Arp keeps its keys and its place
 * between runs, so the order of calls within a test matters.
 */
#include "dsp/arp/arp.h"

#include "bare_synth.h"

#include <gtest/gtest.h>

namespace tavrin::test {
namespace {

using Numbers = std::vector<int>;

constexpr ArpSettings SIXTEENTHS{
    .mode = ArpMode::Up, .rate = 3, .octaves = 1, .gate = 0.5F, .swing = 0, .tempo = 120};
// At 120 beats a minute a beat lasts half a second and a sixteenth 0.125 seconds, which is 6000
// frames at 48000 a second.
constexpr int STEP = 6000;

struct Played {
    Numbers notes, starts, stops;
};

// Events are dated by the first frame of their tick, so times are multiples of 8. The Arp is taken
// by reference: a second run goes on from where the first ended.
Played run(Arp& arp, const ArpSettings& settings, int steps) {
    Played played;
    for (int frame = 0; frame < steps * STEP; frame += 8) {
        ArpEvents events;
        arp.tick(8, settings, events, EngineRig::RATE);
        for (const Event& event : events) {
            const bool starts = event.tag == Event::Tag::NoteOn;
            (starts ? played.starts : played.stops).push_back(frame);
            if (starts) played.notes.push_back(event.note);
        }
    }
    return played;
}

Arp holding(const Numbers& keys, bool latch = false) {
    Arp arp;
    for (const int key : keys) arp.note_on(static_cast<Note>(key), latch, 1);
    return arp;
}

TEST(Arp, Patterns) {
    using enum ArpMode;
    // In the Chord case each step plays two notes, hence twelve in six steps, and 110 raised by
    // two octaves would be 134 but is held at 127. The Random case expects one exact sequence, so
    // a fresh Arp has to draw the same notes every time.
    const struct {
        ArpMode mode;
        std::size_t octaves;
        Numbers keys, notes;
    } cases[] = {
        {Up, 2, {64, 60}, {60, 64, 72, 76, 60, 64}},
        {Down, 2, {60, 64}, {76, 72, 64, 60, 76, 72}},
        {UpDown, 1, {60, 67, 64}, {60, 64, 67, 64, 60, 64}},
        {UpDown, 1, {60}, {60, 60, 60, 60, 60, 60}},
        {Order, 1, {64, 60, 67}, {64, 60, 67, 64, 60, 67}},
        {Random, 1, {60, 61, 62, 63}, {61, 63, 62, 63, 61, 63}},
        {Chord, 3, {110, 60}, {60, 110, 72, 122, 84, 127, 60, 110, 72, 122, 84, 127}},
    };
    for (const auto& [mode, octaves, keys, notes] : cases) {
        ArpSettings settings = SIXTEENTHS;
        settings.mode = mode;
        settings.octaves = octaves;
        Arp arp = holding(keys);
        EXPECT_EQ(run(arp, settings, 6).notes, notes);
    }
}

TEST(Arp, SwingIsLongThenShortAndTheGateFollowsIt) {
    ArpSettings settings = SIXTEENTHS;
    settings.swing = 1;
    Arp arp = holding({60});
    const Played played = run(arp, settings, 4);
    // Full swing divides a pair of steps, 12000 frames, into 9000 and 3000. Half of each is the
    // gate: 4500 and 1500.
    EXPECT_EQ(played.starts, (Numbers{0, 9000, 12000, 21000}));
    EXPECT_EQ(played.stops,
              (Numbers{4504, 10504, 16504, 22504})); // the first ticks after 4500, ...
}

TEST(Arp, LatchKeepsAChordUntilTheNextIsBegun) {
    Arp arp = holding({60, 64}, true);
    arp.note_off(60, true);
    arp.note_off(64, true);
    EXPECT_EQ(run(arp, SIXTEENTHS, 3).notes, (Numbers{60, 64, 60}));

    // With both old keys up, the first new key replaces the latched chord. Key 70 then stays
    // although it is lifted, until unlatch leaves just 72, which is still down.
    arp.note_on(70, true, 1);
    arp.note_on(72, true, 1);
    arp.note_off(70, true);
    EXPECT_EQ(run(arp, SIXTEENTHS, 2).notes, (Numbers{70, 72}));
    arp.unlatch();
    EXPECT_EQ(run(arp, SIXTEENTHS, 2).notes, (Numbers{72, 72}));
}

TEST(Arp, HasRoomForAChordOfEveryKey) {
    ArpSettings settings = SIXTEENTHS;
    settings.mode = ArpMode::Chord;
    settings.gate = 1;
    Arp arp;
    for (Note key = 0; key < NOTE_COUNT; ++key) arp.note_on(key, false, 1);
    // Two steps of 128 notes. The full gate puts the end of the first chord where the second
    // begins, so both crowd into one place.
    EXPECT_EQ(run(arp, settings, 2).notes.size(), 256U);
}

TEST(Arp, AdoptsHeldKeysAndPlaysThemAtTheHostsTempo) {
    BareSynth synth({{param::arp_rate, 0}, {param::arp_gate, 0.5}, {param::amp_vel, 1}});
    synth.shared.host_tempo.store(150);
    synth.press(76);
    synth.press(72);
    synth.set({{param::arp_on, true}});

    // At 150 beats a minute a step of one beat is 0.4 seconds, and half the gate is 0.2. So 72
    // sounds first, then silence, then 76 from 0.4. The windows keep a few milliseconds away from
    // the edges.
    const std::vector<float> sound = synth.render(0.8).left;
    EXPECT_NEAR(amplitude_at(between(sound, 0.01, 0.199, RATE), note_frequency(72), RATE),
                0.8 * UNIT, 1e-3);
    EXPECT_EQ(peak(between(sound, 0.202, 0.4, RATE)), 0);
    EXPECT_NEAR(amplitude_at(between(sound, 0.402, 0.599, RATE), note_frequency(76), RATE),
                0.8 * UNIT, 1e-3);
    EXPECT_EQ(synth.shared.arp_step.load(), 1U);
    EXPECT_EQ(synth.shared.arp_length.load(), 2U);

    synth.lift(72);
    synth.lift(76);
    EXPECT_EQ(peak(synth.listen()), 0);
}

} // namespace
} // namespace tavrin::test
