#pragma once

#include "dsp/env/env.h"
#include "dsp/env/lfo.h"
#include "dsp/osc/unison_osc.h"
#include "dsp/synth/mod_matrix.h"

namespace tavrin {

/// The wheels and the key pressure, as last received.
struct Performance {
    /// In semitones.
    float bend(const ParamValues& p) const { return pitch_bend * p[param::bend_range]; }

    float pitch_bend = 0;
    float mod_wheel = 0;
    float aftertouch = 0;
};

/// The imported wavetable of each oscillator, where it has one.
using CustomTables = std::array<const Wavetable*, OSC_COUNT>;

struct OscPatch {
    Waveform wave;
    const Wavetable* table;
    Warp warp;
    bool synced; ///< Restarts with each period of oscillator 1.
    Unison unison;
};

/// What follows from the parameters alone and is the same for every voice. Worked out again only
/// while something moves.
struct Patch {
    Patch(const ParamValues& p, const CustomTables& custom_tables, float tempo, float sample_rate);

    std::array<OscPatch, OSC_COUNT> oscs;
    std::array<EnvCoefs, ENV_COUNT> envs;
    std::array<Lfo, LFO_COUNT> lfos;
    ModMatrix matrix;
};

/// Everything outside a voice that it needs to render one chunk.
struct ChunkContext {
    /// The phase by which an LFO moves during the chunk.
    float lfo_step(std::size_t lfo) const {
        return patch.lfos[lfo].rate * static_cast<float>(frames) / sample_rate;
    }

    const ParamValues& p;
    const Patch& patch;
    const Performance& performance;
    float sample_rate;
    std::size_t frames;
    std::array<float, LFO_COUNT> global_lfos{}; ///< The values of the free-running LFOs.
};

} // namespace tavrin
