#pragma once

#include "dsp/filter/filter_stage.h"
#include "dsp/synth/patch.h"

// From parameters and modulation to the settings of eight voices for one chunk.

namespace tavrin {

/// A source this quiet is not rendered.
inline constexpr float MIN_LEVEL = 0.0001F;

/// What sets the voices apart.
struct VoiceInputs {
    Mask active;
    Floats pitch; ///< Semitones, as far as the glide has come.
    Floats velocity;
    Floats filt_env;
    const ModSums& mods;
};

struct OscControls {
    Floats frequency, detune, pw, table_pos, warp_amount, level;
    Floats fm_depth; ///< By how many periods the next oscillator's output shifts this one's phase.
};

struct SourceControls {
    std::array<OscControls, OSC_COUNT> oscs;
    Floats sub, noise, ring;
};

struct OutputGains {
    Floats left, right;
};

SourceControls source_controls(const ChunkContext& context, const VoiceInputs& voices);

void design_filter_stage(const ChunkContext& context, const VoiceInputs& voices,
                         StageParams& stage);

OutputGains output_gains(const ChunkContext& context, const VoiceInputs& voices);

} // namespace tavrin
