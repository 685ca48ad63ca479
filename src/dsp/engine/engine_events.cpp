// The road of a note: from a key, through the arpeggiator, to one of the sound engines.

#include "dsp/engine/engine.h"

namespace tavrin {
namespace {

/// For keys that were already down when the arpeggiator came on: their own is not kept.
constexpr float ADOPTED_KEY_VELOCITY = 0.8F;

} // namespace

void Engine::handle_event(const Event& event) noexcept {
    using enum Event::Tag;
    // The check covers every tag, so a bend, wheel or pedal event is dropped too unless its `note`
    // is in range. Past it, a note can index `tuning_`.
    if (event.note >= NOTE_COUNT) return;
    switch (event.tag) {
    // A note-on with value 0 counts as a release, as in MIDI.
    case NoteOn: event.value > 0 ? key_down(event.note, event.value) : key_up(event.note); break;
    case NoteOff: key_up(event.note); break;
    case PitchBend: performance_.pitch_bend = event.value; break;
    case ModWheel: performance_.mod_wheel = event.value; break;
    case Aftertouch: performance_.aftertouch = event.value; break;
    case Sustain: set_sustain(event.value > 0); break;
    case AllNotesOff: all_notes_off(); break;
    }
}

void Engine::key_down(Note note, float velocity) {
    arp_on_ ? arp_.note_on(note, p_.is_on(param::arp_latch), velocity) : note_on(note, velocity);
}

void Engine::key_up(Note note) {
    arp_on_ ? arp_.note_off(note, p_.is_on(param::arp_latch)) : note_off(note);
}

void Engine::note_on(Note note, float velocity) {
    if (kind_ == EngineKind::Synth) synth_.note_on(note, velocity);
    if (kind_ == EngineKind::ModeledPiano)
        piano_.note_on(note, piano_params(), velocity, tuning_[note]);
    if (kind_ == EngineKind::Sampler)
        sampler_.note_on(note, sampler_params(), velocity, tuning_[note]);
}

// Only the chosen engine hears the release, while the synth forgets the key whichever engine is
// chosen.
void Engine::note_off(Note note) {
    // The key may have gone down while the synth was still chosen.
    synth_.forget_key(note);
    if (kind_ == EngineKind::Synth) synth_.note_off(note);
    if (kind_ == EngineKind::ModeledPiano) piano_.note_off(note, piano_params());
    if (kind_ == EngineKind::Sampler) sampler_.note_off(note, sampler_params());
}

// All three get the pedal, not just the chosen one, because the others may still be ringing with
// earlier notes.
void Engine::set_sustain(bool down) {
    piano_.set_sustain(down, piano_params());
    sampler_.set_sustain(down, sampler_params());
    synth_.set_sustain(down);
}

void Engine::release_all() {
    piano_.release_all(piano_params());
    sampler_.release_all(sampler_params());
    synth_.release_all();
}

// Emptying the arpeggiator along with the engines keeps it from starting more notes out of keys it
// still holds.
void Engine::all_notes_off() {
    arp_.clear();
    synth_.forget_keys();
    release_all();
}

// The clearing must come before the keys are adopted, or it would wipe them again. Switching off
// adopts nothing, so keys still held fall silent until they are pressed anew.
void Engine::switch_arp(bool on) {
    arp_on_ = on;
    all_notes_off();
    if (!on) return;
    for (Note note = 0; note < NOTE_COUNT; ++note)
        if (shared_.keys[note].load()) arp_.note_on(note, false, ADOPTED_KEY_VELOCITY);
}

void Engine::run_arp(std::size_t frames) {
    if (p_.is_on(param::arp_on) != arp_on_) switch_arp(!arp_on_);
    const bool latch = p_.is_on(param::arp_latch);
    // Only the change from on to off unlatches. The latch is followed even while the arpeggiator
    // is off, so no old change is acted on when it comes on.
    if (arp_latch_ && !latch) arp_.unlatch();
    arp_latch_ = latch;
    if (!arp_on_) return;

    arp_events_.clear();
    arp_.tick(frames, ArpSettings::from_params(p_, tempo_), arp_events_, sample_rate_);
    // These go straight to the engines: `key_down` would hand them back to the arpeggiator as if
    // they were keys.
    for (const Event& event : arp_events_)
        event.tag == Event::Tag::NoteOn ? note_on(event.note, event.value) : note_off(event.note);
}

} // namespace tavrin
