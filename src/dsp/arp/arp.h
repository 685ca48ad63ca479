#pragma once

#include "dsp/core/note_list.h"
#include "dsp/core/xorshift.h"
#include "params/values.h"

namespace tavrin {

struct ArpSettings {
    static ArpSettings from_params(const ParamValues& p, float tempo);

    ArpMode mode;
    std::size_t rate; ///< A position in `ARP_RATE_BEATS`.
    std::size_t octaves;
    float gate; ///< The part of a step for which its notes sound.
    float swing;
    float tempo;
};

/// The most that one tick can emit: a chord of every key stops, and another starts.
using ArpEvents = boost::container::static_vector<Event, 2 * NOTE_COUNT>;

/// The arpeggiator: turns the held keys into a pattern of notes in time with the tempo.
class Arp {
public:
    /// With `latch`, notes stay after their keys go up, until a new chord is begun.
    void note_on(Note note, bool latch, float velocity);
    void note_off(Note note, bool latch);

    /// Keeps only the notes whose keys are down.
    void unlatch();

    /// Forgets every note. It is for the caller to release those that sound.
    void clear();

    /// Moves the clock on and appends the notes that stop and start.
    void tick(std::size_t frames, const ArpSettings& settings, ArpEvents& events,
              float sample_rate);

    std::size_t pattern_pos() const { return pattern_pos_; }
    std::size_t pattern_len() const { return pattern_len_; }

private:
    void fire(const ArpSettings& settings, ArpEvents& events);
    std::size_t next_position(ArpMode mode);
    void play(Note note, std::size_t octave, ArpEvents& events);
    void stop_sounding(ArpEvents& events);

    NoteList notes_;
    NoteList held_;
    NoteList sounding_;
    std::uint64_t step_ = 0; ///< Steps fired since the pattern began.
    double phase_ = 0;       ///< Samples since the last one.
    std::size_t pattern_pos_ = 0;
    std::size_t pattern_len_ = 0;
    float velocity_ = 0;
    Xorshift32 rng_{0xA5A51234};
};

} // namespace tavrin
