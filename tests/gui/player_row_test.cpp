/*
 * Drops MIDI files on the editor or opens them through the dialog, then works the controls for
 * parts, tempo, Play and Stop and reads back what they show. The editor is already open when the
 * files are written. Their notes are so long that playback does not reach its end while a test
 * draws its frames.
 */
#include "gui/editor_rig.h"
#include "support/midi_bytes.h"

namespace tavrin::test {
namespace {

using namespace gui;
using window::Key;

/// One note on a channel, held for a quarter of an hour at 120 BPM.
MidiTrack long_note(std::uint8_t channel, std::uint8_t note) {
    const auto status = static_cast<std::uint8_t>(0x90 | channel);
    // The second status byte with velocity 0 ends the note. The delta 0x8E 0x08 is 14 * 128 + 8 =
    // 1800 ticks, which at one tick to a beat and two beats to a second is 900 s.
    return {0, status, note, 100, 0x8E, 0x08, status, note, 0};
}

class PlayerRow : public OpenEditor {
protected:
    void drop(std::vector<Path> files) {
        input.dropped_files = std::move(files);
        frame();
    }

    Point tempo_field() { return where("BPM", layout.master); }

    // Channels count from 0 here and from 1 on the screen, so the high note 72 on channel 1 is the
    // melody “ch2”.
    const Path trio = sandbox.write(
        "Trio.MID", midi_file(1, {long_note(0, 40), long_note(1, 72), long_note(4, 60)}));
    const Path solo = sandbox.write("Solo.midi", midi_file(1, {long_note(0, 60)}));
};

TEST_F(PlayerRow, TheFirstMidiFileOfADropPlaysItsMelodyUntilStopped) {
    input.files_hovering = true;
    EXPECT_TRUE(shows("Drop a .mid file to play it"));
    input.files_hovering = false;

    // The text file is passed over, the capitals of Trio.MID do no harm, and Solo.midi comes too
    // late to be played.
    drop({sandbox.write("notes.txt", ""), trio, solo});
    EXPECT_TRUE(shows("Playing “Trio” · 1 of 3 parts"));
    EXPECT_TRUE(shows("Melody · ch2"));
    EXPECT_EQ(saved().last_midi, trio);

    click("■ Stop");
    EXPECT_THAT(sent(), testing::Contains(Event::all_notes_off()));
    EXPECT_TRUE(shows("▶ Play"));
}

TEST_F(PlayerRow, PartsAndTempoAreKeptForTheSameFileOnly) {
    shared.set_choice(param::voice_mode, VoiceMode::Mono);
    drop({trio});
    click("Melody · ch2");
    EXPECT_FALSE(shows("Tip:"));
    click("Ch 1 · 1 notes · bass");
    EXPECT_TRUE(shows("Tip: switch Voice Mode to POLY to hear"));
    tap(Key::Escape);
    // Half a BPM to a point: 60 points to the left take 120 BPM to 90.
    drag(tempo_field(), {-60, 0});

    click("■ Stop");
    click("▶ Play");
    EXPECT_TRUE(shows("Playing “Trio” · 2 of 3 parts"));
    EXPECT_TRUE(shows("90 BPM", layout.master));

    dialog_answer = solo;
    click("■ Stop");
    click("Open…");
    EXPECT_TRUE(shows("All parts"));
    EXPECT_TRUE(shows("120 BPM", layout.master));
}

TEST_F(PlayerRow, TempoIsTypedWithinItsLimitsAndResetByADoubleClick) {
    drop({solo});
    // The order matters: “fast” and “nan” are refused and leave the 75 of the first entry, while 1
    // and 999 are brought to the nearest limit.
    const std::pair<std::string_view, std::string_view> entries[] = {{"75", "75 BPM"},
                                                                     {"fast", "75 BPM"},
                                                                     {"nan", "75 BPM"},
                                                                     {"1", "30 BPM"},
                                                                     {"999", "240 BPM"}};
    for (const auto& [typed, shown] : entries) {
        click(tempo_field());
        type(typed);
        tap(Key::Enter);
        EXPECT_TRUE(shows(shown, layout.master)) << typed;
    }
    double_click(tempo_field());
    EXPECT_TRUE(shows("120 BPM", layout.master));
    // Discards what was sent so far, so that an earlier event cannot satisfy the check below.
    sent();
    tap(Key{'a'}); // the field has given the keys back
    EXPECT_THAT(sent(), testing::Contains(Event::note_on(60, 0.8F)));
}

TEST_F(PlayerRow, AFileThatCannotPlayStopsTheOneBeforeAndSaysWhy) {
    drop({solo});
    // Channel 9, counted from 0, is the drum channel of General MIDI, so its notes make no melody.
    drop({sandbox.write("drums.mid", midi_file(1, {long_note(9, 36)}))});
    EXPECT_TRUE(shows("That MIDI file has no melodic notes"));
    drop({sandbox.write("junk.mid", "junk")});
    EXPECT_TRUE(shows("Could not load MIDI file: not a valid MIDI file"));
    EXPECT_TRUE(shows("▶ Play"));
    EXPECT_EQ(saved().last_midi, solo);
}

} // namespace
} // namespace tavrin::test
