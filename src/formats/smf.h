#pragma once

#include "util/result.h"

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

namespace tavrin {

/// What a Standard MIDI File has to say to an instrument. Both lists run track after track, and
/// each track counts its ticks from 0.
struct Smf {
    /// Ticks are parts of a beat, so their length follows the tempo.
    struct Metrical {
        unsigned ticks_per_quarter;
    };

    /// Ticks are parts of a film frame, whatever the tempo.
    struct Timecode {
        float frames_per_second;
        unsigned ticks_per_frame;
    };

    using TimeBase = std::variant<Metrical, Timecode>;

    struct Tempo {
        std::uint64_t tick;
        std::uint32_t microseconds_per_quarter;
    };

    struct Message {
        /// The upper half of the status byte.
        enum class Kind : std::uint8_t {
            NoteOff = 0x8,
            NoteOn,
            KeyPressure,
            Controller,
            Program,
            ChannelPressure,
            PitchBend
        };

        std::uint64_t tick;
        Kind kind;
        std::uint8_t channel; ///< 0..15
        std::uint8_t first;   ///< 0..127
        std::uint8_t second;  ///< 0..127, and 0 for the kinds that have one data byte.
    };

    TimeBase time_base;
    std::vector<Tempo> tempos;
    std::vector<Message> messages;
};

/// Reads formats 0, 1 and 2. Skips system-exclusive events, meta events other than the tempo,
/// unknown chunks, and whatever follows the last track. A failure says what is damaged.
Result<Smf> parse_smf(std::string_view bytes);

} // namespace tavrin
