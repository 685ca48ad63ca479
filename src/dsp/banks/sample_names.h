#pragma once

#include "shared/event.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrin {

/// The note of a name such as "C#" or "db" in an octave; C4 is 60.
std::optional<Note> note_number(std::string_view name, std::int32_t octave);

/// The same, from one text such as "C#4" or "a-1".
std::optional<Note> parse_note(std::string_view text);

struct PianoSampleName {
    Note note;
    std::uint32_t layer; ///< Higher is louder.

    bool operator==(const PianoSampleName&) const = default;
};

/// Reads a file name such as "A0v1.wav" or "F#3v12.flac".
std::optional<PianoSampleName> parse_name(std::string_view file_name);

/// The note of a release sample such as "rel1.wav", whose number counts the keys of a piano.
std::optional<Note> parse_release_name(std::string_view file_name);

} // namespace tavrin
