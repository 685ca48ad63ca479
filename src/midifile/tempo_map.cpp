/*
 * Builds a list of stretches of constant tempo, each with its start in seconds, so that a tick is
 * converted by one search and one multiplication.
 */
#include "midifile/tempo_map.h"

#include <algorithm>
#include <iterator>

namespace tavrin {
namespace {

constexpr double MICROSECONDS_PER_SECOND = 1e6;
constexpr Smf::Tempo DEFAULT_TEMPO{0, 500'000}; // 120 BPM

/// In order of time. A tempo of 0 would be infinitely fast, and is left out.
std::vector<Smf::Tempo> tempo_changes(const Smf& smf) {
    std::vector<Smf::Tempo> tempos{DEFAULT_TEMPO};
    for (const Smf::Tempo& tempo : smf.tempos)
        if (tempo.microseconds_per_quarter > 0) tempos.push_back(tempo);
    // Stable, so a tempo that the file sets at tick 0 stays behind the default and overrides it.
    std::ranges::stable_sort(tempos, {}, &Smf::Tempo::tick);
    return tempos;
}

double seconds_per_tick(const Smf::TimeBase& time_base, const Smf::Tempo& tempo) {
    // Timecode fixes the length of a tick, so tempo changes have no effect on it.
    if (const auto* timecode = std::get_if<Smf::Timecode>(&time_base)) {
        const auto frame_rate = static_cast<double>(timecode->frames_per_second);
        return 1 / std::max(frame_rate * timecode->ticks_per_frame, 1.0);
    }
    const unsigned ticks = std::max(std::get<Smf::Metrical>(time_base).ticks_per_quarter, 1U);
    return tempo.microseconds_per_quarter / MICROSECONDS_PER_SECOND / ticks;
}

float bpm(const Smf::Tempo& tempo) {
    return static_cast<float>(60 * MICROSECONDS_PER_SECOND / tempo.microseconds_per_quarter);
}

} // namespace

TempoMap::TempoMap(const Smf& smf) {
    for (const Smf::Tempo& tempo : tempo_changes(smf)) {
        if (tempo.tick == 0) opening_bpm_ = bpm(tempo);
        // Uses the segments added so far, which is why the changes must come in order.
        const double start = tempo.tick == 0 ? 0 : seconds(tempo.tick);
        segments_.push_back({tempo.tick, start, seconds_per_tick(smf.time_base, tempo)});
    }
}

double TempoMap::seconds(std::uint64_t tick) const {
    // The last segment starting at or before the tick; one from tick 0 always exists. With 480
    // ticks per quarter and 60 BPM from tick 960, tick 1440 is 1 + 1 = 2 seconds.
    const Segment& segment =
        *std::prev(std::ranges::upper_bound(segments_, tick, {}, &Segment::start_tick));
    return segment.start_seconds +
           static_cast<double>(tick - segment.start_tick) * segment.seconds_per_tick;
}

} // namespace tavrin
