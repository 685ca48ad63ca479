#pragma once

#include "dsp/core/fast_math.h"
#include "params/choices.h"

// The basic waves and the phase warps. Phases run from 0 to 1, and `dt` is the phase step per
// sample, from which the jumps of the saw and the pulse are band-limited.

namespace tavrin {

inline Floats triangle(Floats phase) {
    const Floats rising = 4 * phase;
    return select(phase < 0.75F, min(rising, 2 - rising), rising - 4);
}

/// PolyBLEP: the two samples of correction that round off a jump from -1 to +1 at phase 0.
inline Floats poly_blep(Floats phase, Floats dt) {
    const Floats samples_per_cycle = 1 / max(dt, 1e-20F);
    const Floats after = max(1 - phase * samples_per_cycle, 0);
    const Floats before = max(1 - (1 - phase) * samples_per_cycle, 0);
    return before * before - after * after;
}

inline Floats saw(Floats phase, Floats dt) {
    return (phase + phase - 1) - poly_blep(phase, dt);
}

/// High for the fraction `width` of the period, and without DC at any width.
inline Floats pulse(Floats phase, Floats dt, float width) {
    const Mask high = phase < width;
    const Floats since_fall = phase - width + only(high, 1);
    return select(high, 1, -1) + poly_blep(phase, dt) - poly_blep(since_fall, dt) - (2 * width - 1);
}

inline Floats wave_sample(Waveform shape, Floats phase, Floats dt, float pw) {
    switch (shape) {
    case Waveform::Sine: return sin_turns(phase);
    case Waveform::Tri: return triangle(phase);
    case Waveform::Saw: return saw(phase, dt);
    default: return pulse(phase, dt, pw);
    }
}

/// Amounts up to this leave the phase alone, whatever the warp.
inline constexpr float MIN_WARP_AMOUNT = 0.0001F;

// What a full amount does to the phase: Sync runs up to 8 cycles of the wave in one period, Bend
// raises the phase to up to the 5th power, Squeeze crowds the first half of the wave into the
// first 3 % of the period, and Quantize holds the phase to 2 steps, from 64 at the least amount.
inline constexpr float EXTRA_SYNC_CYCLES = 7;
inline constexpr float EXTRA_BEND_POWER = 4;
inline constexpr float SQUEEZE_RANGE = 0.47F;
inline constexpr float QUANTIZE_STEPS_RANGE = 62;
inline constexpr float FEWEST_QUANTIZE_STEPS = 2;

/// Bends the course of the phase through the period, by an amount from 0 to 1.
inline Floats warp_phase(Warp warp, float amount, Floats phase) {
    switch (amount > MIN_WARP_AMOUNT ? warp : Warp::Off) {
    case Warp::Sync: return frac(phase * (1 + EXTRA_SYNC_CYCLES * amount));
    case Warp::Bend: return exp2(log2(phase) * (1 + EXTRA_BEND_POWER * amount));
    case Warp::Mirror: return phase + (min(2 * phase, 2 - 2 * phase) - phase) * amount;
    case Warp::Squeeze: {
        const float knee = 0.5F - SQUEEZE_RANGE * amount;
        return select(phase < knee, phase * (0.5F / knee),
                      0.5F + (phase - knee) * (0.5F / (1 - knee)));
    }
    case Warp::Quantize: {
        const float steps =
            (1 - amount) * (1 - amount) * QUANTIZE_STEPS_RANGE + FEWEST_QUANTIZE_STEPS;
        return floor(phase * steps) / steps;
    }
    default: return phase;
    }
}

// The same for a single phase, as the editor's previews draw them.

inline float wave_sample(Waveform shape, float phase, float dt, float pw) {
    return wave_sample(shape, Floats(phase), dt, pw)[0];
}

inline float warp_phase(Warp warp, float amount, float phase) {
    return warp_phase(warp, amount, Floats(phase))[0];
}

} // namespace tavrin
