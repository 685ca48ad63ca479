#include "dsp/piano/modeled_piano.h"

#include <boost/container/static_vector.hpp>

#include <algorithm>

namespace tavrin {
namespace {

constexpr float HELD_KEY_WEIGHT = 4;
constexpr float RELEASE_ALL_GAIN = 0.9F;
constexpr float LEVEL_DECAY = 0.9995F;

/// The sound of up to eight voices over one chunk.
using Sounds = std::array<ChunkBuffer, LANES>;

inline void add_to(ChunkBuffer& sum, std::size_t at, Floats more) {
    (Floats::load(&sum[at]) + more).store(&sum[at]);
}

/// Each frame of a peak follower depends on the one before, so the voices take the lanes.
void follow_levels(std::span<PVoice* const> voices, const Sounds& sounds, std::size_t frames) {
    Floats level =
        Floats::generate([&](std::size_t i) { return i < voices.size() ? voices[i]->level : 0; });
    std::array<Floats, CHUNK_FRAMES> by_frame;
    for (std::size_t at = 0; at < CHUNK_FRAMES; at += LANES)
        transpose_rows([&](std::size_t i) { return &sounds[i][at]; }, &by_frame[at]);
    for (std::size_t i = 0; i < frames; ++i) {
        const Floats magnitude = abs(by_frame[i]);
        level = select(magnitude > level, magnitude, level * LEVEL_DECAY);
    }
    for (std::size_t i = 0; i < voices.size(); ++i) voices[i]->level = level[i];
}

} // namespace

ModeledPiano::ModeledPiano(float sample_rate)
    : sample_rate_(sample_rate), voices_(VOICE_COUNT), board_(sample_rate) {}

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
    choose_voice(note).start(note, params, velocity, tune, sample_rate_);
    sounding_ = true;
}

void ModeledPiano::note_off(Note note, const PianoParams& params) {
    for (PVoice& voice : voices_) {
        if (!voice.active || !voice.held || voice.note != note) continue;
        voice.held = false;
        voice.sustained = sustain_;
        if (!sustain_) voice.damp(params);
    }
}

void ModeledPiano::set_sustain(bool down, const PianoParams& params) {
    sustain_ = down;
    if (down) return;
    for (PVoice& voice : voices_) {
        if (!voice.active || !voice.sustained) continue;
        voice.sustained = false;
        voice.damp(params);
    }
}

void ModeledPiano::release_all(const PianoParams& params) {
    sustain_ = false;
    for (PVoice& voice : voices_) {
        if (!voice.active) continue;
        voice.held = voice.sustained = false;
        voice.damp(params);
        for (PString& string : voice.sounding_strings()) string.limit_gain(RELEASE_ALL_GAIN);
    }
}

std::size_t ModeledPiano::active_voices() const {
    return sounding_ ? std::ranges::count_if(voices_, &PVoice::active) : 0;
}

void ModeledPiano::render(Chunk& chunk, const PianoParams& params) {
    if (!sounding_) return;

    boost::container::static_vector<PVoice*, VOICE_COUNT> active;
    boost::container::static_vector<PString::Driven, VOICE_COUNT * PVoice::MAX_STRINGS> strings;
    for (PVoice& voice : voices_) {
        if (!voice.active) continue;
        active.push_back(&voice);
        voice.follow_bend(params, sample_rate_);
        const float* const force = voice.hammer.push(chunk.frames);
        for (PString& string : voice.sounding_strings()) strings.push_back({&string, force});
    }
    PString::vibrate({strings.data(), strings.size()}, chunk.frames);

    Soundboard::Input mix;
    for (std::size_t first = 0; first < active.size(); first += LANES)
        mix_voices({&active[first], std::min(LANES, active.size() - first)}, chunk.frames, mix);
    board_.render(mix, params, chunk);
    sounding_ = !active.empty() || board_.rings();
}

/// For up to eight voices, whose strings have just been run.
void ModeledPiano::mix_voices(std::span<PVoice* const> voices, std::size_t frames,
                              Soundboard::Input& mix) {
    Sounds sounds{};
    for (std::size_t v = 0; v < voices.size(); ++v) {
        PVoice& voice = *voices[v];
        for (const PString& string : voice.sounding_strings())
            for (std::size_t at = 0; at < frames; at += LANES)
                add_to(sounds[v], at, string.output(frames - at));
        voice.hammer.add_noise(sounds[v], frames, rng_);

        for (std::size_t at = 0; at < CHUNK_FRAMES; at += LANES) {
            const Floats sound = Floats::load(&sounds[v][at]);
            add_to(mix.left, at, voice.pan_l * sound);
            add_to(mix.right, at, voice.pan_r * sound);
            add_to(mix.bridge, at, sound);
        }
    }
    follow_levels(voices, sounds, frames);
    for (PVoice* const voice : voices) voice->count_silence(frames);
}

} // namespace tavrin
