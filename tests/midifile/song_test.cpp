/*
 * Assembles MIDI files byte by byte, loads them through a temporary file and checks the resulting
 * song: its events, their times in seconds, the name, the tempo and the statistics of each
 * channel. Every event in a track begins with its delay in ticks, written seven bits to a byte
 * with the high bit set on all but the last. Damaged input has to give an error that names the
 * reason. The last test needs no file and checks how a melody channel is picked from the
 * statistics alone.
 */
#include "midifile/song.h"

#include "support/midi_bytes.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

namespace tavrin {
namespace {

using test::midi_chunk;
using test::midi_file;
using test::midi_header;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// The file name has a dot and a non-ASCII letter, to show that the song's name loses only the last
// extension. The sandbox ends with this call, so the song cannot depend on the file afterwards.
Result<Song> load(const std::string& bytes, bool skip_drums = true) {
    const test::Sandbox sandbox;
    return midifile::load(sandbox.write("Kürdi.v2.mid", bytes), skip_drums);
}

template <class Field>
std::vector<Field> column(const Song& song, Field SongEvent::*field) {
    std::vector<Field> values;
    for (const SongEvent& each : song.events) values.push_back(each.*field);
    return values;
}

auto times_are(const std::vector<double>& seconds) {
    return testing::ResultOf([](const Song& song) { return column(song, &SongEvent::time); },
                             Pointwise(DoubleNear(1e-6), seconds));
}

// clang-format off
TEST(Song, KeepsTheMessagesThatTheInstrumentUnderstands) {
    // A note-on with velocity 0 counts as a release. Controller 64 is down from 64 upwards, and
    // controller 7, program changes and both kinds of pressure are dropped. A bend is (value -
    // 8192) / 8192 with the low seven bits first, so 127, 127 gives 8191 / 8192.
    const Song song = load(midi_file(96, {{
        0, 0x90, 60, 127,   0, 60, 0,      0, 0x80, 61, 40,
        0, 0xB0, 1, 127,    0, 64, 64,     0, 64, 63,    0, 7, 100,
        0, 0xC0, 5,         0, 0xD0, 9,    0, 0xA0, 60, 9,
        0, 0xE0, 0, 0,      0, 0, 64,      0, 127, 127}})).value();

    EXPECT_EQ(song.name, "Kürdi.v2");
    EXPECT_THAT(column(song, &SongEvent::event), ElementsAre(
        Event::note_on(60, 1), Event::note_off(60), Event::note_off(61),
        Event::mod_wheel(1), Event::sustain(true), Event::sustain(false),
        Event::pitch_bend(-1), Event::pitch_bend(0), Event::pitch_bend(8191.0F / 8192)));
}

TEST(Song, SkipsWhatIsNotMusicInEveryFormat) {
    // The second note comes at tick 50 + 50 + 200 = 300, which is 1.5 s at 100 ticks a beat and
    // the default 120 BPM. It has no status byte, so the note-on status must outlast the system
    // exclusive and text events.
    const test::MidiTrack track{
        0, 0x90, 60, 1,
        50, 0xF0, 2, 0x90, 0xF7,   0, 0xF7, 1, 0xF8,   // system exclusive, escape
        50, 0xFF, 0x01, 2, 'h', 'i',                   // text
        0x81, 0x48, 62, 1,                             // 200 ticks later, in running status
        0, 0xFF, 0x2F, 0,   0, 0x90, 64, 1};           // the end, and a note beyond it
    // The header announces one track, so the unknown chunk must be skipped without being counted,
    // and the bytes after the track ignored.
    for (const std::size_t format : {0, 1, 2})
        EXPECT_THAT(load(midi_header(format, 1, 100) + midi_chunk("XYZW", {0, 0x90, 1, 1}) +
                         midi_chunk("MTrk", track) + "padding").value(),
                    times_are({0, 1.5}));
}

TEST(Song, MergesTracksUnderTheTempoChangesOfAll) {
    const Song song = load(midi_file(100, {
        {100, 0xFF, 0x51, 3, 0x03, 0xD0, 0x90,   100, 0x90, 60, 127},   // 240 BPM from beat 1
        {0, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40,                            // 60 BPM
         50, 0x91, 60, 127,   50, 62, 127,   100, 60, 0}})).value();

    // Ticks last 10 ms up to tick 100 and 2.5 ms from there, so tick 200 falls at 1 + 0.25 s.
    // Events on the same tick keep the order of their tracks, and bpm is the tempo at the start.
    EXPECT_THAT(song, times_are({0.5, 1, 1.25, 1.25}));
    EXPECT_THAT(column(song, &SongEvent::channel), ElementsAre(1, 1, 0, 1));
    EXPECT_EQ(song.bpm, 60);
    EXPECT_DOUBLE_EQ(song.duration, 1.25);
}

TEST(Song, EachTempoChangeTimesWhatFollowsIt) {
    const Song song = load(midi_file(96, {
        {0, 0xFF, 0x51, 3, 0x09, 0x27, 0xC0,                     // 100 BPM
         0x60, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40,                  // 60 BPM from tick 96
         0x81, 0x40, 0xFF, 0x51, 3, 0x03, 0xD0, 0x90},           // 240 BPM from tick 288
        {0, 0x90, 60, 1,   0x60, 62, 1,   0x81, 0x40, 64, 1,     // ticks 0, 96, 288
         0x30, 65, 1,   0x81, 0x10, 64, 0}})).value();           // ticks 336, 480

    // A stretch of ticks lasts ticks / division * microseconds per quarter.
    const auto span = [](double ticks, double microseconds) {
        return ticks / 96 * microseconds / 1e6;
    };
    // The changes fall at 0.6 s and 2.6 s, and the last two notes at 2.725 s and 3.1 s. Each
    // stretch has to build on the sum of those before it.
    const double second_change = span(96, 600'000) + span(192, 1'000'000);
    EXPECT_THAT(song, times_are({0, span(96, 600'000), second_change,
                                 second_change + span(48, 250'000),
                                 second_change + span(192, 250'000)}));
}

TEST(Song, ATempoOfZeroIsIgnored) {
    // Taken literally, a tempo of zero would put every event at 0 s. The default stays instead, so
    // 100 ticks make one beat of 0.5 s.
    const Song song = load(midi_file(100, {{0, 0xFF, 0x51, 3, 0, 0, 0,   100, 0x90, 60, 1}})).value();
    EXPECT_EQ(song.bpm, 120);
    EXPECT_THAT(song, times_are({0.5}));
}

TEST(Song, TimesFollowTheTimeBase) {
    // 60 BPM, and a note at tick 1000.
    const test::MidiTrack track{0, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40,   0x87, 0x68, 0x90, 60, 1};
    // With the top bit set, the high byte is a negative frame rate and the low byte the ticks per
    // frame: E8 0A is 24 * 10 = 240 ticks a second, whatever the tempo. E3 means 29.97 frames,
    // hence the 1.001. A zero in either form gives one tick a second here instead of a division by
    // zero.
    const std::pair<std::size_t, double> cases[] = {
        {500, 2}, {0, 1000},
        {0xE8'0A, 1000.0 / 240}, {0xE7'28, 1}, {0xE3'64, 1.001 / 3}, {0xE2'64, 1.0 / 3},
        {0xE7'00, 1000}};
    for (const auto& [division, seconds] : cases)
        EXPECT_THAT(load(midi_file(division, {track})).value(), times_are({seconds})) << division;
}

TEST(Song, CountsTheNotesOfEachChannel) {
    // Channel 3 has three notes, at most two at once, with a mean pitch of (60 + 64 + 71) / 3 =
    // 65. The release of 50, which never sounded, must not upset the count, and channel 2 has only
    // a release and gets no entry. Channel 9 holds the drums, counted only when they are not
    // skipped.
    const std::string file = midi_file(96, {{
        0, 0x83, 50, 0,   0, 0x93, 60, 1,   0, 64, 1,   0, 60, 0,   0, 71, 1,
        0, 0x92, 60, 0,
        0, 0x99, 36, 1}});

    const Song song = load(file).value();
    EXPECT_THAT(song.channels, ElementsAre(ChannelStats{3, 2, 65, 3}));
    EXPECT_EQ(song.notes, 3U);
    EXPECT_EQ(load(file, false).value().notes, 4U);
    EXPECT_EQ(load(midi_file(96, {})).value().duration, 0);
}
// clang-format on

TEST(Song, ADamagedFileSaysWhy) {
    // Lengths and counts in the file may promise far more than it holds, so they are checked
    // against the bytes present. In the case with two tracks the second starts without a status
    // byte, as running status does not carry over from the first.
    const std::pair<std::string, std::string> cases[] = {
        {"RIFF", "it has no MIDI header"},
        {midi_chunk("MThd", {0, 1}), "the header is cut short"},
        {midi_header(3, 0, 96), "unknown format 3"},
        {midi_header(1, 0, 0x80'01), "unknown timecode frame rate"},
        {midi_header(1, 65535, 96), "the file is cut short"},
        {midi_header(1, 1, 96) + "MTrk\xFF\xFF\xFF\xFF", "the file is cut short"},
        {midi_file(96, {{0, 0x90, 60}}), "a track is cut short"},
        {midi_file(96, {{0, 0xF0, 0xFF, 0xFF, 0xFF, 0x7F}}), "a track is cut short"},
        {midi_file(96, {{0x80, 0x80, 0x80, 0x80, 0}}), "a number is longer than four bytes"},
        {midi_file(96, {{0, 0x90, 60, 1}, {0, 60, 1}}), "a message lacks its status byte"},
        {midi_file(96, {{0, 0x90, 200, 1}}), "a message lacks a data byte"},
        {midi_file(96, {{0, 0xF8}}), "status byte F8 has no place in a file"},
    };
    for (const auto& [bytes, reason] : cases)
        EXPECT_EQ(load(bytes).map(&Song::notes), Failure("not a valid MIDI file: " + reason));
    EXPECT_EQ(midifile::load("/no/such.mid", true).map(&Song::notes),
              Failure("No such file or directory"));
}

TEST(Song, TheMelodyIsTheBusiestHighLineOrElseTheHighestChannel) {
    // notes, polyphony, pitch, channel
    const std::pair<std::vector<ChannelStats>, std::optional<Channel>> cases[] = {
        {{}, std::nullopt},
        {{{50, 2, 52, 0}, {40, 1, 80, 1}}, 0},
        {{{40, 1, 80, 2}, {40, 1, 60, 5}}, 5},
        {{{16, 1, 60, 0}, {99, 3, 70, 1}, {99, 1, 51.9F, 2}}, 0},
        {{{15, 1, 60, 0}, {9, 3, 70, 1}, {99, 1, 51.9F, 2}}, 1},
        {{{99, 3, 70, 0}, {20, 4, 70, 7}}, 7},
    };
    // A line qualifies with at least 16 notes, at most two at once and a mean pitch of 52 or more,
    // and the one with the most notes wins. If none qualifies, the highest mean pitch decides. In
    // these cases a tie goes to the later channel.
    for (const auto& [channels, melody] : cases)
        EXPECT_EQ(Song{.channels = channels}.suggest_melody(), melody);
}

} // namespace
} // namespace tavrin
