/*
 * Turns held or latched keys into note-on and note-off events, clocked by counting samples. Key
 * calls only edit the note lists; tick does the timing and fires the steps, each of which stops
 * what sounds and plays the next pattern position. The pattern is built from notes_, while held_
 * has the keys that are down and sounding_ what was started and must still be stopped.
 */
#include "dsp/arp/arp.h"

namespace tavrin {

ArpSettings ArpSettings::from_params(const ParamValues& p, float tempo) {
    return {.mode = p.choice<ArpMode>(param::arp_mode),
            .rate = p.index(param::arp_rate),
            .octaves = p.index(param::arp_oct),
            .gate = p[param::arp_gate],
            .swing = p[param::arp_swing],
            .tempo = tempo};
}

void Arp::note_on(Note note, bool latch, float velocity) {
    // A latched chord is dropped only when a key goes down with no other held; keys added while
    // one is down join it.
    if (latch && held_.empty()) notes_.clear();
    // A step count of 0 makes the next tick fire at once instead of waiting out a step.
    if (notes_.empty()) step_ = 0;
    held_.add(note);
    notes_.add(note);
    velocity_ = velocity;
}

void Arp::note_off(Note note, bool latch) {
    held_.remove(note);
    if (!latch) notes_.remove(note);
}

void Arp::unlatch() {
    const auto is_up = [&](Note note) { return !held_.contains(note); };
    notes_.erase(std::remove_if(notes_.begin(), notes_.end(), is_up), notes_.end());
}

void Arp::clear() {
    notes_.clear();
    held_.clear();
    sounding_.clear();
}

void Arp::tick(std::size_t frames, const ArpSettings& settings, ArpEvents& events,
               float sample_rate) {
    if (notes_.empty()) {
        stop_sounding(events);
        pattern_len_ = 0;
        return;
    }
    if (step_ == 0) {
        phase_ = 0;
        fire(settings, events);
        return;
    }

    // Swing lengthens the first step of each pair by as much as it shortens the second.
    const double beat = double{sample_rate} * (60 / std::max(double{settings.tempo}, 1.0));
    const double step_len = beat * ARP_RATE_BEATS[settings.rate];
    const double shift = double{settings.swing} / 2;
    // The sounding step has already been counted, hence the minus one. With a swing of 0.5 the
    // shift is 0.25, so a pair lasts 1.25 and 0.75 steps, still two in all.
    const bool first_of_pair = (step_ - 1) % 2 == 0;
    const double sounding_len = (first_of_pair ? 1 + shift : 1 - shift) * step_len;

    phase_ += static_cast<double>(frames);
    if (phase_ >= double{settings.gate} * sounding_len) stop_sounding(events);
    if (phase_ < sounding_len) return;

    // The excess carries over, so block sizes do not make the rhythm drift: with steps of 1000
    // samples and ticks of 300, the fourth tick fires and leaves 200.
    phase_ -= sounding_len;
    if (phase_ > 2 * step_len) phase_ = 0; // the tempo jumped: do not race to catch up
    fire(settings, events);
}

void Arp::fire(const ArpSettings& settings, ArpEvents& events) {
    stop_sounding(events);
    // A copy is sorted, so notes_ keeps its own order for the Order mode.
    NoteList notes = notes_;
    if (settings.mode != ArpMode::Order) std::sort(notes.begin(), notes.end());

    // The pattern is the notes, then the notes an octave up, and so on. A chord is one step of it.
    const bool chord = settings.mode == ArpMode::Chord;
    pattern_len_ = (chord ? 1 : notes.size()) * settings.octaves;
    pattern_pos_ = next_position(settings.mode);
    if (chord) {
        for (const Note note : notes) play(note, pattern_pos_, events);
    } else {
        // With 3 notes and 2 octaves the length is 6, and position 4 is note 4 % 3 = 1 in octave 4
        // / 3 = 1.
        play(notes[pattern_pos_ % notes.size()], pattern_pos_ / notes.size(), events);
    }
    ++step_;
}

std::size_t Arp::next_position(ArpMode mode) {
    const std::size_t length = pattern_len_;
    switch (mode) {
    case ArpMode::Down: return length - 1 - step_ % length;
    case ArpMode::Random: return rng_.next() % length;
    case ArpMode::UpDown: {
        // A length of 4 gives a round trip of 6: 0, 1, 2, 3, 2, 1. A length of 1 would give 0, and
        // the floor of 1 keeps the modulo valid.
        const std::size_t round_trip = std::max<std::size_t>(2 * length - 2, 1); // each end once
        const std::size_t along = step_ % round_trip;
        return along < length ? along : round_trip - along;
    }
    default: return step_ % length;
    }
}

void Arp::play(Note note, std::size_t octave, ArpEvents& events) {
    // A shift past the top key lands on the top key. The shifted key is also what goes into
    // sounding_, since the note-off must name the key that was started.
    const auto shifted = static_cast<Note>(std::min(note + 12 * octave, NOTE_COUNT - 1));
    events.push_back(Event::note_on(shifted, velocity_));
    sounding_.push_back(shifted);
}

void Arp::stop_sounding(ArpEvents& events) {
    for (const Note note : sounding_) events.push_back(Event::note_off(note));
    sounding_.clear();
}

} // namespace tavrin
