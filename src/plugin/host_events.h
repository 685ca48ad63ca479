#pragma once

#include "shared/event.h"

#include <cstdint>
#include <optional>
#include <span>

// From what a host sends to what the engine takes. Values run from 0 to 1 and are limited to that.
// A NaN, a key outside 0..127 and a message that the instrument has no use for give no event.
// On any thread: they neither wait nor allocate.

namespace tavrin {

/// The controls that the instrument follows, by MIDI controller number. The last two are not
/// controllers; they carry on the numbering as VST3 does.
enum class Control : std::uint8_t {
    ModWheel = 1,
    Sustain = 64,
    AllSoundOff = 120,
    AllNotesOff = 123,
    ChannelPressure = 128,
    PitchBend = 129,
};

std::optional<Event> translate_note_on(int key, double velocity);

/// The key -1 stands for all of them.
std::optional<Event> translate_note_off(int key);

std::optional<Event> translate_control(Control control, double value);

/// A MIDI 1.0 message on any channel.
std::optional<Event> translate_midi(std::span<const std::uint8_t, 3> bytes);

} // namespace tavrin
