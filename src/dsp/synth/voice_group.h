#pragma once

#include "dsp/osc/sub_osc.h"
#include "dsp/synth/voice.h"

namespace tavrin {

/// Eight voices rendered together. Whatever is a recurrence from sample to sample (envelopes,
/// filters) or is worked out once a chunk (modulation, coefficients) has the voices in the lanes,
/// and costs for eight what it would for one. The oscillators, which cost the most, run only for
/// the voices that sound.
class VoiceGroup {
public:
    using Voices = std::span<Voice, LANES>;

    /// As when it was made. Allocates nothing.
    void reset();

    /// For a note that starts from silence.
    void clear(std::size_t lane);
    void attack(std::size_t lane);
    void release(std::size_t lane);

    /// Adds each active voice to its lane of `mix`, and frees those that have faded out.
    void render(const ChunkContext& context, Voices voices, LaneChunk& mix);

    const Env& env(std::size_t which) const { return envs_[which]; }

    // As they were in the last chunk, for display.
    const ModSums& mods() const { return mods_; }
    Floats cutoff_hz() const { return stage_params_.filters[0].cutoff_hz; }

private:
    ModSources mod_sources(const ChunkContext& context, Voices voices) const;
    void render_sources(const ChunkContext& context, const SourceControls& controls, Voices voices,
                        LaneChunk& sound);
    void amplify(const ChunkContext& context, const OutputGains& gains, const LaneChunk& sound,
                 LaneChunk& mix);

    std::array<Env, ENV_COUNT> envs_;
    SubOsc sub_;
    FilterStage filters_;
    StageParams stage_params_;
    ModSums mods_{};
};

} // namespace tavrin
