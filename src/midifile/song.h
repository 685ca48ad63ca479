#pragma once

#include "shared/event.h"
#include "util/files.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrin {

/// A MIDI channel, 0..15. Users count them from 1.
using Channel = std::uint8_t;

struct SongEvent {
    Event event;
    double time; ///< Seconds from the start of the song.
    Channel channel;

    bool operator==(const SongEvent&) const = default;
};

/// What one channel plays, by which its role in the song is guessed.
struct ChannelStats {
    std::uint64_t notes;
    std::uint64_t max_polyphony;
    float avg_pitch; ///< The mean note number.
    Channel channel;

    bool operator==(const ChannelStats&) const = default;
};

/// A MIDI file, reduced to the events that the instrument understands.
struct Song {
    std::string name;
    std::vector<SongEvent> events;      ///< In playing order.
    std::vector<ChannelStats> channels; ///< Those that have notes, in order.
    double duration = 0;                ///< The time of the last event.
    std::uint64_t notes = 0;
    float bpm = 0; ///< The opening tempo.

    /// The channel most likely to carry the tune; nothing if no channel has notes.
    std::optional<Channel> suggest_melody() const;
};

namespace midifile {

/// Reads a Standard MIDI File. `skip_drums` leaves out channel 10. A song may have no notes.
Result<Song> load(const Path& path, bool skip_drums);

} // namespace midifile

} // namespace tavrin
