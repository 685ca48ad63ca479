/*
 * Reduces a parsed MIDI file to timed events and gathers figures on each channel. Messages of all
 * tracks are sorted by tick, translated and given a time in seconds; the statistics are then
 * counted from the translated events, so skipped drums are absent from them too. The same
 * statistics later rank the channels for the melody.
 */
#include "midifile/song.h"

#include "formats/smf.h"
#include "midifile/tempo_map.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <tuple>

namespace tavrin {
namespace {

constexpr Channel CHANNEL_COUNT = 16;
constexpr Channel DRUM_CHANNEL = 9;

constexpr std::uint8_t MOD_WHEEL = 1;
constexpr std::uint8_t SUSTAIN_PEDAL = 64;
constexpr std::uint8_t PEDAL_DOWN = 64;
constexpr float FULL_SCALE = 127;
constexpr int BEND_CENTRE = 8192;

std::optional<Event> translate(const Smf::Message& message) {
    using enum Smf::Message::Kind;
    const float amount = static_cast<float>(message.second) / FULL_SCALE;
    switch (message.kind) {
    case NoteOn:
        // In MIDI a note-on with velocity 0 is a note-off.
        return amount > 0 ? Event::note_on(message.first, amount) : Event::note_off(message.first);
    case NoteOff: return Event::note_off(message.first);
    case Controller:
        if (message.first == MOD_WHEEL) return Event::mod_wheel(amount);
        if (message.first == SUSTAIN_PEDAL) return Event::sustain(message.second >= PEDAL_DOWN);
        return std::nullopt;
    case PitchBend: {
        // Two 7-bit halves, the low one first: 0 and 64 make 8192, the centre, which becomes 0.
        // The range is -1 to just under 1.
        const int bend = message.second << 7 | message.first;
        return Event::pitch_bend(static_cast<float>(bend - BEND_CENTRE) / BEND_CENTRE);
    }
    default: return std::nullopt;
    }
}

struct Tally {
    void count(const Event& event) {
        // A stray note-off must not take the unsigned count below zero.
        if (event.tag == Event::Tag::NoteOff && held > 0) --held;
        if (event.tag != Event::Tag::NoteOn) return;
        ++notes;
        key_sum += event.note;
        most_held = std::max(most_held, ++held);
    }

    // Needs at least one note; `channel_stats` asks only for channels that have some.
    float mean_key() const { return static_cast<float>(key_sum) / static_cast<float>(notes); }

    std::uint64_t notes = 0, key_sum = 0, held = 0, most_held = 0;
};

std::vector<ChannelStats> channel_stats(const std::vector<SongEvent>& events) {
    std::array<Tally, CHANNEL_COUNT> tallies{};
    // The channel is used as an index, so it must be below 16.
    for (const SongEvent& each : events) tallies[each.channel].count(each.event);

    std::vector<ChannelStats> stats;
    for (Channel channel = 0; channel < CHANNEL_COUNT; ++channel)
        if (const Tally& tally = tallies[channel]; tally.notes > 0)
            stats.push_back({tally.notes, tally.most_held, tally.mean_key(), channel});
    return stats;
}

Song make_song(std::string name, Smf smf, bool skip_drums) {
    const TempoMap tempo_map(smf);
    Song song{.name = std::move(name), .bpm = tempo_map.opening_bpm()};

    // Stable, so messages on the same tick keep the order they had, such as a note-off ahead of
    // the next note-on of the same key.
    std::ranges::stable_sort(smf.messages, {}, &Smf::Message::tick);
    for (const Smf::Message& message : smf.messages) {
        // Counted from 0, so this is the channel that users call 10.
        if (skip_drums && message.channel == DRUM_CHANNEL) continue;
        if (const std::optional<Event> event = translate(message))
            song.events.push_back({*event, tempo_map.seconds(message.tick), message.channel});
    }

    song.channels = channel_stats(song.events);
    for (const ChannelStats& stats : song.channels) song.notes += stats.notes;
    // Events are in order of time, so the last one is the latest.
    if (!song.events.empty()) song.duration = song.events.back().time;
    return song;
}

/// A line above the bass, of more than a few notes, that at most overlaps itself.
bool is_tune(const ChannelStats& stats) {
    return stats.avg_pitch >= 52 && stats.max_polyphony <= 2 && stats.notes > 15;
}

/// The busiest tune comes out on top, or without a tune the highest channel in pitch.
auto melody_rank(const ChannelStats& stats) {
    // A tune has more than 15 notes and so beats the 0 of any other channel: 40 notes as a tune
    // win over a chord part with a mean pitch of 80. On a tie the higher channel number wins.
    return is_tune(stats) ? std::tuple(stats.notes, 0.0F, stats.channel)
                          : std::tuple(std::uint64_t{0}, stats.avg_pitch, stats.channel);
}

} // namespace

std::optional<Channel> Song::suggest_melody() const {
    // `max` must not be given an empty range.
    if (channels.empty()) return std::nullopt;
    return std::ranges::max(channels, {}, melody_rank).channel;
}

Result<Song> midifile::load(const Path& path, bool skip_drums) {
    const Result<std::string> bytes = read_file(path);
    if (!bytes) return Failure(bytes.error());
    try {
        Result<Smf> smf = parse_smf(*bytes);
        if (!smf) return Failure("not a valid MIDI file: " + smf.error());
        return make_song(display_stem(path), std::move(*smf), skip_drums);
    } catch (const std::bad_alloc&) {
        // Running out of memory while parsing or building the song is reported like any other
        // failure to load.
        return system_failure(ENOMEM);
    }
}

} // namespace tavrin
