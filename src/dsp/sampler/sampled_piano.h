#pragma once

#include "dsp/core/first_order.h"
#include "dsp/core/watched.h"
#include "dsp/core/xorshift.h"
#include "dsp/sampler/sampler_params.h"
#include "dsp/sampler/sampler_voice.h"
#include "params/limits.h"

#include <memory>

namespace tavrin {

/// Plays a `SampleBank`. For the audio thread; nothing here allocates.
class SampledPiano {
public:
    static constexpr std::size_t VOICES = SAMPLER_VOICES;

    explicit SampledPiano(float sample_rate) : sample_rate_(sample_rate) {}

    /// Cuts every voice. Someone else must still hold the previous bank, or it is freed here.
    void set_bank(std::shared_ptr<const SampleBank> bank);

    /// `tune` is the tuning's offset for the note, in semitones.
    void note_on(Note note, const SamplerParams& params, float velocity, float tune);
    void note_off(Note note, const SamplerParams& params);
    void set_sustain(bool on, const SamplerParams& params);

    /// Lifts the pedal and fades out every voice, undamped or not, without release samples.
    void release_all(const SamplerParams& params);

    /// As when it was made, but with the bank: every voice still, the random choice and every
    /// note's round robin at their start, the pedal up and the tone filter still.
    void reset();

    /// Adds to the chunk.
    void render(Chunk& chunk, const SamplerParams& params);

    /// Release samples are not counted.
    std::size_t active_voices() const;

private:
    using Key = SamplerVoice::Key;

    static constexpr std::uint32_t RANDOM_SEED = 0x5eedcafe;

    void start(const SampleRegion& region, const Trigger& trigger, float level);
    SamplerVoice& choose_voice();
    void damp(SamplerVoice& voice, const SamplerParams& params);
    void start_release_regions(const SamplerVoice& voice, const SamplerParams& params);
    void render_voices(Chunk& mix, float bend);
    void set_tone(float tone);
    void add_output(const Chunk& mix, float width, Chunk& chunk);

    /// All that can be active.
    std::span<SamplerVoice> voices() { return std::span(voices_).first(voices_in_use_); }

    std::array<SamplerVoice, VOICES> voices_;
    std::size_t voices_in_use_ = 0;
    std::uint64_t next_age_ = 0;
    std::uint64_t clock_ = 0;                             ///< Frames rendered.
    std::array<std::uint32_t, NOTE_COUNT> round_robin_{}; ///< Note-ons so far.
    std::shared_ptr<const SampleBank> bank_;
    const float sample_rate_;
    Xorshift32 rng_{RANDOM_SEED}; ///< Picks among regions by their random ranges
    bool sustain_ = false;

    // A low-pass over the whole instrument
    Watched<1> tone_;
    BlockLowpass tone_left_, tone_right_;
};

} // namespace tavrin
