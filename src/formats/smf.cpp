/*
 * Parses a Standard MIDI File held in memory into tempo changes and channel messages. `parse_smf`
 * checks the opening tag, `read_chunks` reads the header and walks the chunks until the promised
 * number of tracks is read, and `read_track` sums the delta times into absolute ticks. Each chunk
 * is read through a `Cursor` confined to its body, so a wrong length inside one track cannot eat
 * into the next. Damage at any depth ends the whole parse, and no partial result is returned.
 */
#include "formats/smf.h"

#include <fmt/format.h>

namespace tavrin {
namespace {

constexpr std::uint32_t LAST_FORMAT = 2;
constexpr std::uint32_t TIMECODE_BIT = 0x8000;

constexpr std::uint8_t HIGH_BIT = 0x80; ///< Marks a status byte, or a number that goes on.
constexpr std::uint8_t SYSTEM_EXCLUSIVE = 0xF0;
constexpr std::uint8_t ESCAPE = 0xF7;
constexpr std::uint8_t META = 0xFF;

constexpr std::uint8_t META_END_OF_TRACK = 0x2F;
constexpr std::uint8_t META_TEMPO = 0x51;
constexpr std::size_t TEMPO_SIZE = 3;

/// Thrown from any depth and caught by `parse_smf`, so that the grammar reads straight through.
struct Damage {
    std::string reason;
};

/// Reads one stretch of the file, and never past its end, whatever a length field says.
class Cursor {
public:
    // `name` appears in the message when the stretch runs out, as in "a track is cut short".
    Cursor(std::string_view bytes, std::string_view name) : rest_(bytes), name_(name) {}

    bool at_end() const { return rest_.empty(); }

    std::string_view take(std::size_t size) {
        if (size > rest_.size()) throw Damage{fmt::format("{} is cut short", name_)};
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }

    // Reads from a copy, so this cursor stays where it is. At the end it throws, as `byte` does.
    std::uint8_t peek() const { return Cursor(*this).byte(); }

    std::uint8_t byte() { return static_cast<std::uint8_t>(take(1).front()); }

    std::uint8_t data_byte() {
        if (peek() & HIGH_BIT) throw Damage{"a message lacks a data byte"};
        return byte();
    }

    // Meant for at most four bytes; beyond that the first ones would be shifted out. The tempo
    // bytes 07 A1 20 give 500,000.
    std::uint32_t big_endian(std::size_t size) {
        std::uint32_t number = 0;
        for (std::size_t i = 0; i < size; ++i) number = number << 8 | byte();
        return number;
    }

    /// Seven bits to a byte, in at most four bytes.
    std::uint32_t variable_length() {
        // 0x81 0x48 gives 1 << 7 | 0x48 = 200. Four bytes carry 28 bits, so the result always
        // fits.
        std::uint32_t number = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t next = byte();
            number = number << 7 | (next & ~HIGH_BIT);
            if (!(next & HIGH_BIT)) return number;
        }
        throw Damage{"a number is longer than four bytes"};
    }

private:
    std::string_view rest_;
    std::string_view name_;
};

// 0x01E0 has the top bit clear and means 480 ticks to a quarter. 0xE728 has it set: the upper byte
// is -25 as a signed number, so 25 frames a second, and the lower byte gives 40 ticks to a frame.
Smf::TimeBase time_base(std::uint32_t division) {
    if (!(division & TIMECODE_BIT)) return Smf::Metrical{division};

    const unsigned ticks_per_frame = division & 0xFF;
    switch (-static_cast<std::int8_t>(division >> 8)) {
    case 24: return Smf::Timecode{24, ticks_per_frame};
    case 25: return Smf::Timecode{25, ticks_per_frame};
    // 29 stands for the 29.97 frames a second of NTSC video.
    case 29: return Smf::Timecode{30000.0F / 1001, ticks_per_frame};
    case 30: return Smf::Timecode{30, ticks_per_frame};
    default: throw Damage{"unknown timecode frame rate"};
    }
}

Smf::Message read_message(Cursor& track, std::uint64_t tick, std::uint8_t status) {
    using Kind = Smf::Message::Kind;
    // Also catches a data byte before the first status of a track, where the running status is
    // still 0.
    if (!(status & HIGH_BIT)) throw Damage{"a message lacks its status byte"};

    // 0x93 0x3C 0x64 becomes a NoteOn on channel 3 with the values 60 and 100. `read_track` passes
    // only statuses below 0xF0, so the upper half is always one of the kinds. `second` is left out
    // here and starts at 0.
    Smf::Message message{tick, static_cast<Kind>(status >> 4),
                         static_cast<std::uint8_t>(status & 0x0F), track.data_byte()};
    // These two kinds have a single data byte. Taking another would swallow the delta time of the
    // next event.
    if (message.kind != Kind::Program && message.kind != Kind::ChannelPressure)
        message.second = track.data_byte();
    return message;
}

// A track may end with its end event or simply with its chunk; both are accepted.
void read_track(Cursor track, Smf& smf) {
    std::uint64_t tick = 0;
    // By the standard, meta and system-exclusive events cancel it. Files in use rely on it anyway.
    std::uint8_t running_status = 0;

    while (!track.at_end()) {
        // Counted for skipped events too, since the next delta starts from them.
        tick += track.variable_length();
        // Only a byte with the high bit set is consumed here. Otherwise it is the first data byte
        // of a message under the running status, and stays for `read_message`.
        const std::uint8_t status = track.peek() & HIGH_BIT ? track.byte() : running_status;
        if (status < SYSTEM_EXCLUSIVE) {
            smf.messages.push_back(read_message(track, tick, status));
            running_status = status;
        } else if (status == META) {
            const std::uint8_t type = track.byte();
            if (type == META_END_OF_TRACK) return;
            const std::size_t size = track.variable_length();
            // A tempo of any other size is skipped by its length, which keeps the events after it
            // aligned.
            if (type == META_TEMPO && size == TEMPO_SIZE)
                smf.tempos.push_back({tick, track.big_endian(size)});
            else
                track.take(size);
        } else if (status == SYSTEM_EXCLUSIVE || status == ESCAPE) {
            track.take(track.variable_length());
        } else {
            throw Damage{fmt::format("status byte {:X} has no place in a file", status)};
        }
    }
}

/// The contents of a chunk whose type has just been read.
Cursor chunk_body(Cursor& file, std::string_view name) {
    // The length is read first, then that many bytes are taken, which leaves `file` at the next
    // chunk.
    return {file.take(file.big_endian(4)), name};
}

Smf read_chunks(Cursor file) {
    file.take(4);
    // The header has a cursor of its own, so a longer header than the three fields read here does
    // no harm: the rest is passed over.
    Cursor header = chunk_body(file, "the header");
    const std::uint32_t format = header.big_endian(2);
    if (format > LAST_FORMAT) throw Damage{fmt::format("unknown format {}", format)};
    std::uint32_t tracks_left = header.big_endian(2);
    Smf smf{time_base(header.big_endian(2))};

    while (tracks_left > 0) {
        // The body is taken before the type is judged, because an unknown chunk must be stepped
        // over as well. It does not count as a track.
        const bool is_track = file.take(4) == "MTrk";
        const Cursor body = chunk_body(file, "a track");
        if (!is_track) continue;
        read_track(body, smf);
        --tracks_left;
    }
    return smf;
}

} // namespace

Result<Smf> parse_smf(std::string_view bytes) {
    if (!bytes.starts_with("MThd")) return Failure("it has no MIDI header");
    try {
        return read_chunks({bytes, "the file"});
    } catch (const Damage& damage) {
        return Failure(damage.reason);
    }
}

} // namespace tavrin
