#pragma once

#include "dsp/synth/voice_sources.h"
#include "shared/event.h"

namespace tavrin {

/// The part of a synth voice that is worked on one voice at a time. Its envelopes, sub oscillator
/// and filters are a lane of its `VoiceGroup`.
struct Voice {
    /// Every voice has random generators of its own, seeded by its place.
    explicit Voice(std::uint32_t index)
        : sources(index * 0x85EBCA6B ^ 0x9E3779B9), lfos{LfoState(1000 + 7 * index),
                                                         LfoState(2000 + 13 * index)} {}

    VoiceSources sources;
    std::array<LfoState, LFO_COUNT> lfos;
    std::uint64_t order = 0; ///< Of the last start; smaller is older.
    float velocity = 0;
    float random = 0;        ///< Drawn at each start, for the modulation matrix.
    float pitch = 60;        ///< Semitones, gliding towards `target_pitch`.
    float target_pitch = 60; ///< The note in the current tuning.
    Note note = 0;
    bool active = false;    ///< It sounds.
    bool gate = false;      ///< It has not been released.
    bool sustained = false; ///< Only the pedal keeps the gate open.
};

} // namespace tavrin
