// A Standard MIDI File, played from start to end through one of the engines.

#include "fuzzer.h"
#include "listen.h"
#include "midifile/playback.h"
#include "support/midi_bytes.h"

#include <algorithm>
#include <cmath>

namespace tavrin::fuzz {
namespace {

constexpr int STEPS = 4;

void require_sense(const Song& song) {
    // The second test is for infinity, which is above zero too.
    require(song.bpm > 0 && std::isfinite(song.bpm), "the song has a tempo");
    require(song.duration >= 0 && std::isfinite(song.duration), "the song has an end");
    require(std::ranges::is_sorted(song.events, {}, &SongEvent::time), "time runs forward");
    require(song.suggest_melody().has_value() == (song.notes > 0), "notes make a melody");
}

} // namespace

void run(std::string_view input) {
    // The sandbox gives back the path that it wrote, and each input replaces the last.
    const Result<Song> song = midifile::load(sandbox().write("song.mid", input), true);
    if (!song) return;
    require_sense(*song);

    static test::EngineRig rig({}, LOW_RATE);
    // The length picks the engine, so an input meets the same one whenever it is run again.
    rig.set({{param::engine, input.size() % ENGINE_NAMES.size()}});
    rig.shared.banks.send(small_bank());
    Transport transport;
    Playback playback(song->events, Controller(rig.shared), false, transport);
    for (int step = 0; step < STEPS && playback.advance(song->duration / STEPS); ++step)
        listen(rig);
    // Four quarters of the duration may add up to slightly less than the whole. Unless playback
    // has already finished, one more advance by the full length must end it.
    require(transport.finished.load() || !playback.advance(song->duration), "the song finishes");
    listen(rig);
}

Texts seeds() {
    // clang-format off
    const test::MidiTrack conductor{
        0, 0xFF, 0x51, 3, 7, 0xA1, 0x20,   0, 0xF0, 2, 1, 0xF7,   0x81, 0, 0xFF, 0x51, 3, 9, 0, 0,
        0, 0xFF, 0x2F, 0};
    // Some events leave out their status byte and reuse the last: 9, 64, 90 is another note-on.
    // The track also stops without an end-of-track event.
    const test::MidiTrack tune{
        0, 0xC0, 5,   0, 0x90, 60, 100,   9, 64, 90,   9, 0xB0, 64, 127,   9, 1, 80,
        9, 0x80, 60, 0,   9, 0xE1, 0, 96,   9, 0x91, 30, 1,   9, 0x99, 36, 99,   9, 0xB0, 64, 0};
    // clang-format on
    return {test::midi_file(96, {conductor, tune}), test::midi_file(0xE7'28, {tune}),
            test::midi_header(0, 1, 1) + test::midi_chunk("XYZW", {1}) +
                test::midi_chunk("MTrk", tune)};
}

Texts dictionary() {
    // The last word is the largest variable-length number, 0x0FFFFFFF, as a delta time or a
    // length.
    return {"MThd", "MTrk", "\xFF\x51\x03", "\xFF\x2F", "\xFF\xFF\xFF\x7F"};
}

} // namespace tavrin::fuzz
