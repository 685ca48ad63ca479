#pragma once

#include "dsp/core/svf.h"
#include "dsp/sampler/playhead.h"

#include <span>

namespace tavrin {

/// The note that makes a region play.
struct Trigger {
    Note note = 0;
    float velocity = 0; ///< 0..1, after the velocity curve.
    float tune = 0;     ///< Semitones.
};

/// One region, sounding. A chunk goes through `read`, `filter_voices` and `mix_into`.
class SamplerVoice {
public:
    enum class Key : std::uint8_t { Up, Held, Sustained };

    SamplerVoice() = default;

    /// The bank must outlive the voice.
    SamplerVoice(const SampleBank& bank, const SampleRegion& region, const Trigger& trigger,
                 float level, float sample_rate);

    const Trigger& trigger() const { return trigger_; }
    bool is_release() const { return region_->release; }
    bool one_shot() const { return region_->one_shot; }
    bool has_filter() const { return region_->filter_on; }

    /// Fades out exponentially from the present level.
    void release(float time_constant);

    /// Takes the next frames from the sample. `bend` is in semitones.
    void read(std::size_t frames, float bend);

    /// Runs the low-pass of voices that have one over what they have read.
    static void filter_voices(std::span<SamplerVoice* const> voices, std::size_t frames);

    /// Adds what was read, at the voice's level. Clears `active` once the sound is over.
    void mix_into(Chunk& mix);

    std::uint64_t age = 0;         ///< Larger is newer.
    std::uint64_t start_clock = 0; ///< In frames.
    bool active = false;
    Key key = Key::Up;

private:
    void set_pitch(float bend);

    bool releasing_ = false;
    Trigger trigger_;
    const SampleRegion* region_ = nullptr;
    float sample_rate_ = 0;
    float recorded_rate_ = 0;
    float gain_ = 0;
    float bend_ = 0; ///< What the playhead's step allows for.
    Playhead playhead_;

    SvfCoefs<float> filter_coefs_;
    Chunk signal_;
    std::array<Svf<float>, Sample::CHANNELS> filter_;

    float env_ = 1;
    float attack_step_ = 0;
    std::array<float, CHUNK_FRAMES + 1> decay_{}; ///< What remains of `env_` after so many frames.
};

} // namespace tavrin
