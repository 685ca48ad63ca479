#pragma once

#include "dsp/synth/controls.h"

namespace tavrin {

/// The share of a mono source that goes to each channel.
inline constexpr float CENTRE_GAIN = 0.707F;

/// The three oscillators of one voice, with their FM, hard sync and ring modulation, and its noise.
class VoiceSources {
public:
    explicit VoiceSources(std::uint32_t seed) : noise_rng_(seed) {}

    /// For a note that starts from silence.
    void reset(const ParamValues& p);

    /// Adds the sound of the voice, whose settings are one lane of `controls`.
    void render(const ChunkContext& context, const SourceControls& controls, std::size_t lane,
                Chunk& out);

private:
    void add_noise(float level, Chunk& out);

    std::array<UnisonOsc, OSC_COUNT> oscs_;
    std::array<float, OSC_COUNT> fm_prev_{}; ///< The last mono output of each oscillator.
    Xorshift32 noise_rng_;
};

} // namespace tavrin
