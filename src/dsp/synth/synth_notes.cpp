// Which voice plays which note, and for how long.

#include "dsp/synth/synth.h"

namespace tavrin {
namespace {

constexpr float MIN_GLIDE_SECONDS = 0.001F;

} // namespace

bool Synth::glides() const {
    return p_[param::glide] > MIN_GLIDE_SECONDS;
}

// Poly picks a voice for each note. Mono and Legato play voice 0 alone and keep the held keys in
// `mono_stack_`.
void Synth::note_on(Note note, float velocity) {
    if (is_poly()) return start_voice(choose_voice(note), note, velocity);

    // Removing the key first keeps it in the list once and puts it last, where `note_off` looks
    // for the latest key.
    mono_stack_.remove(note);
    mono_stack_.push_back(note);
    Voice& voice = voices_[0];
    if (p_.choice<VoiceMode>(param::voice_mode) != VoiceMode::Legato || !voice.gate)
        return start_voice(0, note, velocity);
    // In Legato an open gate means that only the pitch moves: envelopes, velocity and the random
    // value carry on.
    retarget(voice, note);
    last_pitch_ = voice.target_pitch;
}

void Synth::note_off(Note note) {
    forget_key(note);
    for (std::size_t i = 0; i < (is_poly() ? VOICE_COUNT : 1); ++i) {
        // In Mono, letting go of a key that is not the one sounding changes the list and nothing
        // else. With C then E held, releasing C leaves E playing, while releasing E returns to C.
        if (!voices_[i].gate || voices_[i].note != note) continue;
        if (is_poly() || mono_stack_.empty()) {
            key_up(i);
        } else {
            retarget(voices_[i], mono_stack_.back());
        }
    }
}

void Synth::set_sustain(bool down) {
    sustain_ = down;
    if (down) return;
    for (std::size_t i = 0; i < VOICE_COUNT; ++i)
        if (voices_[i].sustained) release(i);
}

void Synth::release_all() {
    for (std::size_t i = 0; i < VOICE_COUNT; ++i) release(i);
}

/// The voice that already plays the note, else a free one, else the quietest of the released,
/// else the oldest.
std::size_t Synth::choose_voice(Note note) const {
    // Pairs compare by rank first and by the second number only within a rank. A free voice {1, 0}
    // beats a released one at level 0.1 {2, 0.1}, which beats one at 0.4 and any with an open
    // gate. Among those, the smallest `order` is the oldest.
    const auto cost = [&](std::size_t i) -> std::pair<int, double> {
        const Voice& voice = voices_[i];
        if (!voice.active) return {1, 0};
        if (voice.note == note) return {0, 0};
        if (!voice.gate) return {2, group_of(i).env(AMP_ENV).level()[i % LANES]};
        return {3, voice.order};
    };
    std::size_t best = 0;
    for (std::size_t i = 1; i < voice_limit(); ++i)
        if (cost(i) < cost(best)) best = i;
    return best;
}

/// A voice that still sounds keeps its phases, filters and levels, so taking it does not click.
void Synth::start_voice(std::size_t index, Note note, float velocity) {
    Voice& voice = voices_[index];
    retarget(voice, note);
    // Only a silent voice has its lane cleared and its starting pitch set. This must come after
    // `retarget`, which supplies the fallback pitch, and before `last_pitch_` is overwritten. A
    // voice taken while sounding glides from where it is.
    if (!voice.active) {
        group_of(index).clear(index % LANES);
        voice.sources.reset(p_);
        if (glides()) voice.pitch = last_pitch_.value_or(voice.target_pitch);
    }
    last_pitch_ = voice.target_pitch;

    voice.velocity = velocity;
    voice.random = rng_.bipolar();
    voice.order = ++voice_counter_;
    voice.active = voice.gate = true;
    group_of(index).attack(index % LANES);
    for (std::size_t k = 0; k < LFO_COUNT; ++k)
        if (p_.is_on(LFO_ROWS[k].retrig)) voice.lfos[k].retrigger();
}

void Synth::reset() {
    for (std::uint32_t index = 0; index < VOICE_COUNT; ++index) voices_[index] = Voice(index);
    for (VoiceGroup& group : groups_) group.reset();
    mono_stack_.clear();
    voice_counter_ = 0;
    last_pitch_.reset();
    sustain_ = false;
    rng_ = Xorshift32(RANDOM_SEED);
    lfos_ = free_lfos();
}

/// Moves the voice to a key that is down, without restarting anything.
void Synth::retarget(Voice& voice, Note note) const {
    voice.note = note;
    // The key is down again, so lifting the pedal must not release this voice.
    voice.sustained = false;
    voice.target_pitch = static_cast<float>(note) + tuning_[note];
    if (!glides()) voice.pitch = voice.target_pitch;
}

void Synth::key_up(std::size_t index) {
    if (sustain_) {
        voices_[index].sustained = true;
    } else {
        release(index);
    }
}

// The voice stays `active` and goes on sounding; `VoiceGroup::render` frees it once its amplitude
// envelope is idle.
void Synth::release(std::size_t index) {
    voices_[index].gate = voices_[index].sustained = false;
    group_of(index).release(index % LANES);
}

} // namespace tavrin
