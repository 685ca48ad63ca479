/*
 * Builds Standard MIDI Files as strings, each chunk a four-letter type, a big-endian size and a
 * body. Track bodies go in unchecked, so a test can also make malformed ones.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Standard MIDI Files, put together byte by byte.

namespace tavrin::test {

using MidiTrack = std::vector<std::uint8_t>;

// Highest byte first, and what does not fit in size bytes is cut off: 480 in 2 bytes gives 01 E0.
inline std::string big_endian(std::size_t number, int size) {
    std::string bytes;
    while (size-- > 0) bytes += static_cast<char>(number >> 8 * size);
    return bytes;
}

// Unlike a RIFF chunk, an odd body gets no padding.
inline std::string midi_chunk(const std::string& type, const MidiTrack& body) {
    return type + big_endian(body.size(), 4) + std::string(body.begin(), body.end());
}

inline std::string midi_header(std::size_t format, std::size_t tracks, std::size_t division) {
    return "MThd" + big_endian(6, 4) + big_endian(format, 2) + big_endian(tracks, 2) +
           big_endian(division, 2);
}

/// A file of format 1.
inline std::string midi_file(std::size_t division, std::initializer_list<MidiTrack> tracks) {
    std::string bytes = midi_header(1, tracks.size(), division);
    for (const MidiTrack& track : tracks) bytes += midi_chunk("MTrk", track);
    return bytes;
}

} // namespace tavrin::test
