/*
 * Plays notes on a fixed set of voices and renders them a chunk at a time. The calls for keys and
 * pedal change the voices' own strings, while rendering runs those strings in banks that work on
 * copies of their filters; `pack` and `unpack` lead from one form to the other. A render vibrates
 * the banks, adds the hammers' noise, mixes the voices and sends the mix through the soundboard
 * into the chunk. It then follows the voices' levels, by which a later note chooses the voice to
 * take over.
 */
#include "dsp/piano/modeled_piano.h"

#include <algorithm>
#include <span>

namespace tavrin {
namespace {

// A held voice at level 0.1 counts as 0.4, so a released one at 0.3 is taken before it.
constexpr float HELD_KEY_WEIGHT = 4;
constexpr float RELEASE_ALL_GAIN = 0.9F;
// For each sample, so a level halves in about 1,400 samples once the sound has gone.
constexpr float LEVEL_DECAY = 0.9995F;

/// For up to eight voices. Each frame of a peak follower depends on the one before, so the voices
/// take the lanes.
void follow_levels(std::span<PVoice* const> voices, std::size_t frames) {
    std::array<const PVoice*, LANES> lanes{};
    // Spare lanes repeat the first voice so that every pointer can be read, and their results are
    // dropped at the end. `voices` must not be empty.
    for (std::size_t i = 0; i < LANES; ++i) lanes[i] = voices[i < voices.size() ? i : 0];
    Floats level = Floats::generate([&](std::size_t i) { return lanes[i]->level; });
    LaneBuffer by_frame;
    for (std::size_t at = 0; at < CHUNK_FRAMES; at += LANES)
        transpose_rows([&](std::size_t i) { return &lanes[i]->sound[at]; }, &by_frame[at]);
    for (std::size_t i = 0; i < frames; ++i) {
        const Floats magnitude = abs(by_frame[i]);
        level = select(magnitude > level, magnitude, level * LEVEL_DECAY);
    }
    for (std::size_t i = 0; i < voices.size(); ++i) voices[i]->level = level[i];
}

} // namespace

ModeledPiano::ModeledPiano(float sample_rate) : sample_rate_(sample_rate), board_(sample_rate) {
    voices_.reserve(VOICE_COUNT);
    for (std::size_t i = 0; i < VOICE_COUNT; ++i) voices_.emplace_back(arena_.memory());
}

/// The voice that already plays the note, or a free one, or the one that will be missed least.
PVoice& ModeledPiano::choose_voice(Note note) {
    const auto plays_note = [=](const PVoice& voice) { return voice.active && voice.note == note; };
    if (const auto same = std::ranges::find_if(voices_, plays_note); same != voices_.end())
        return *same;
    return *std::ranges::min_element(voices_, {}, [](const PVoice& voice) {
        return !voice.active ? -1 : voice.held ? HELD_KEY_WEIGHT * voice.level : voice.level;
    });
}

void ModeledPiano::note_on(Note note, const PianoParams& params, float velocity, float tune) {
    // The banks hand back their filter states first. Done after the start, this would overwrite
    // the gain that the start has just set.
    unpack();
    choose_voice(note).start(note, params, velocity, tune, sample_rate_);
    sounding_ = true;
}

void ModeledPiano::note_off(Note note, const PianoParams& params) {
    unpack();
    for (PVoice& voice : voices_) {
        if (!voice.active || !voice.held || voice.note != note) continue;
        voice.held = false;
        // Under the pedal the note rings on undamped, but is marked so that lifting the pedal
        // damps it.
        voice.sustained = sustain_;
        if (!sustain_) voice.damp(params);
    }
}

void ModeledPiano::set_sustain(bool down, const PianoParams& params) {
    sustain_ = down;
    // Pressing the pedal changes no voice: a note that was released before stays damped.
    if (down) return;
    unpack();
    for (PVoice& voice : voices_) {
        if (!voice.active || !voice.sustained) continue;
        voice.sustained = false;
        voice.damp(params);
    }
}

void ModeledPiano::release_all(const PianoParams& params) {
    sustain_ = false;
    unpack();
    for (PVoice& voice : voices_) {
        if (!voice.active) continue;
        voice.held = voice.sustained = false;
        voice.damp(params);
        // At 0.9 for each period, a string loses 60 dB within about 66 periods, or 0.66 s at 100
        // Hz, once its gain has glided there.
        for (PString& string : voice.sounding_strings()) string.limit_gain(RELEASE_ALL_GAIN);
    }
}

void ModeledPiano::reset() {
    // Before the voices are reset, or a later unpacking would put the old filter states back into
    // the cleared strings.
    unpack();
    for (PVoice& voice : voices_) voice.reset();
    board_.reset();
    rng_ = Xorshift32(NOISE_SEED);
    sustain_ = sounding_ = false;
}

std::size_t ModeledPiano::active_voices() const {
    return sounding_ ? std::ranges::count_if(voices_, &PVoice::active) : 0;
}

void ModeledPiano::pack() {
    for (PVoice& voice : voices_) {
        if (!voice.active) continue;
        packed_.push_back(&voice);
        for (PString& string : voice.sounding_strings()) {
            // The first bank with room takes the string. A ninth string with four all-passes opens
            // a second bank, even if a bank of strings with two has spare lanes.
            const auto has_room = [&](const StringBank& bank) { return bank.accepts(string); };
            const auto bank = std::find_if(banks_.begin(), banks_.end(), has_room);
            (bank != banks_.end() ? *bank : banks_.emplace_back()).add(string, voice);
        }
    }
}

void ModeledPiano::unpack() {
    // The strings' own states are out of date by now, so they must be brought up to date before
    // the banks go. With nothing packed this does nothing, so callers need not check.
    for (const StringBank& bank : banks_) bank.hand_back();
    banks_.clear();
    packed_.clear();
}

void ModeledPiano::render(Chunk& chunk, const PianoParams& params) {
    if (!sounding_) return;
    // This may unpack, so it has to come before the test for an empty pack.
    follow_bend(params);
    if (packed_.empty()) pack();

    for (PVoice* const voice : packed_) voice->sound = {};
    for (StringBank& bank : banks_) bank.vibrate(chunk.frames);
    for (PVoice* const voice : packed_) {
        // Only after the banks have run, since they read the force from where the hammer stood at
        // the start of the chunk.
        voice->hammer.advance(chunk.frames);
        voice->hammer.add_noise(voice->sound, chunk.frames, rng_);
    }
    board_.render(mix(chunk.frames), params, chunk);

    // Judged before silent voices are freed, so the chunk in which the last voice ends is followed
    // by at least one more, where the soundboard alone decides.
    sounding_ = !packed_.empty() || board_.rings();
    free_silent_voices(chunk.frames);
}

void ModeledPiano::follow_bend(const PianoParams& params) {
    for (PVoice& voice : voices_) {
        if (!voice.active || !voice.is_bent_away(params)) continue;
        // A steady bend leaves the banks packed. If several voices need retuning, only the first
        // unpacks anything.
        unpack();
        voice.retune(params, sample_rate_);
    }
}

Soundboard::Input ModeledPiano::mix(std::size_t frames) const {
    Soundboard::Input mix;
    for (std::size_t at = 0; at < frames; at += LANES) {
        Floats left = 0, right = 0, bridge = 0;
        for (const PVoice* const voice : packed_) {
            const Floats sound = Floats::load(&voice->sound[at]);
            left += voice->pan_l * sound;
            right += voice->pan_r * sound;
            bridge += sound;
        }
        left.store(&mix.left[at]);
        right.store(&mix.right[at]);
        bridge.store(&mix.bridge[at]);
    }
    return mix;
}

void ModeledPiano::free_silent_voices(std::size_t frames) {
    for (std::size_t first = 0; first < packed_.size(); first += LANES)
        follow_levels({&packed_[first], std::min(LANES, packed_.size() - first)}, frames);

    bool all_active = true;
    for (PVoice* const voice : packed_) {
        voice->count_silence(frames);
        all_active &= voice->active;
    }
    // One silent voice is enough to drop the whole pack, and the next chunk packs those that
    // remain. It waits until after the loop because it empties the list that the loop walks.
    if (!all_active) unpack();
}

} // namespace tavrin
