/*
 * Checks how raw MIDI bytes and a host's own note and control values become engine events. Input
 * that has no meaning to the engine gives no event, while a value that is merely out of range is
 * limited.
 */
#include "plugin/host_events.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace tavrin {
namespace {

TEST(HostEvents, MidiMessages) {
    struct Case {
        std::array<std::uint8_t, 3> bytes;
        std::optional<Event> expected;
    };
    // The low four bits of a status byte, the channel, make no difference. A note-on at velocity 0
    // is a note-off. Pitch bend puts its low seven bits first, so {0, 64} is 64 * 128 = 8192 of
    // 16383, a hair above the centre.
    const Case cases[] = {
        {{0x90, 60, 127}, Event::note_on(60, 1)},
        {{0x9F, 0, 1}, Event::note_on(0, 1.0F / 127)},
        {{0x90, 60, 0}, Event::note_off(60)},
        {{0x83, 127, 64}, Event::note_off(127)},
        {{0xB0, 1, 127}, Event::mod_wheel(1)},
        {{0xB5, 64, 64}, Event::sustain(true)},
        {{0xB0, 64, 63}, Event::sustain(false)},
        {{0xB0, 120, 0}, Event::all_notes_off()},
        {{0xB0, 123, 0}, Event::all_notes_off()},
        {{0xD2, 127, 0}, Event::aftertouch(1)},
        {{0xE0, 0, 0}, Event::pitch_bend(-1)},
        {{0xE0, 0, 64}, Event::pitch_bend(8192.0F / 16383 * 2 - 1)},
        {{0xE0, 127, 127}, Event::pitch_bend(1)},
        {{0x90, 128, 100}, std::nullopt},
        {{0xB0, 129, 0}, std::nullopt},
        {{0xB0, 7, 100}, std::nullopt},
        {{0xA0, 60, 100}, std::nullopt},
        {{0xC0, 5, 0}, std::nullopt},
        {{0xF8, 0, 0}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(translate_midi(c.bytes), c.expected) << testing::PrintToString(c.bytes);
}

TEST(HostEvents, ValuesAreLimitedAndNonsenseIsIgnored) {
    EXPECT_EQ(translate_note_on(60, 1e300), Event::note_on(60, 1));
    EXPECT_EQ(translate_note_on(60, -1), Event::note_off(60));
    EXPECT_EQ(translate_control(Control::PitchBend, -5), Event::pitch_bend(-1));
    // Key -1 stands for every key in a note-off, but a note-on refuses it.
    EXPECT_EQ(translate_note_off(-1), Event::all_notes_off());

    EXPECT_EQ(translate_note_on(60, std::nan("")), std::nullopt);
    EXPECT_EQ(translate_control(Control::ModWheel, std::nan("")), std::nullopt);
    // 316 is 256 + 60, which would turn into key 60 if it were cut to a byte before the range
    // check.
    for (const int key : {-2, 128, 316}) {
        EXPECT_EQ(translate_note_on(key, 1), std::nullopt);
        EXPECT_EQ(translate_note_off(key), std::nullopt);
    }
    EXPECT_EQ(translate_note_on(-1, 1), std::nullopt);
}

} // namespace
} // namespace tavrin
