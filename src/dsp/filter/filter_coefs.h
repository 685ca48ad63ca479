#pragma once

#include "dsp/core/fast_math.h"
#include "dsp/core/formants.h"
#include "dsp/core/svf.h"
#include "params/choices.h"
#include "params/limits.h"

namespace tavrin {

inline constexpr std::size_t COMB_RING_SIZE = 4096;
inline constexpr Formants FORMANT_WEIGHTS{1, 0.6F, 0.35F};
inline constexpr float FORMANT_GAIN = 1.6F;

// What the knobs mean to each type. The filters and the graph of their `response` share these.

inline Floats limit_cutoff(Floats cutoff, Floats rate) {
    return clamp(cutoff, LOWEST_CUTOFF, MAX_FILTER_FREQUENCY * rate);
}

/// 1 / Q, with Q = 0.707 * 28^resonance.
inline Floats svf_damping(Floats resonance) {
    constexpr float log2_28 = 4.8073549F;
    return 1 / (0.707F * exp2(resonance * log2_28));
}

/// The ladder would oscillate by itself at 4.
inline Floats ladder_feedback(Floats resonance) {
    return 3.95F * resonance;
}

/// Gives back some of the bass that the feedback cancels.
inline Floats ladder_makeup(Floats feedback) {
    return 1 + 0.35F * feedback;
}

inline Floats comb_feedback(FilterType type, Floats resonance) {
    return (type == FilterType::CombMinus ? -0.97F : 0.97F) * resonance;
}

/// Takes back some of the level that the feedback builds up.
inline Floats comb_makeup(Floats feedback) {
    return 1 - 0.6F * abs(feedback);
}

inline Floats formant_damping(Floats resonance) {
    return 1 / (4 + 18 * resonance);
}

/// The cutoff knob walks through the vowels.
std::array<Floats, FORMANT_COUNT> formant_frequencies(Floats cutoff, Floats rate);

/// One type of filter, tuned for each of eight voices. Only that type's members are set.
struct FilterCoefs {
    /// `cutoff` has passed `limit_cutoff`, and `resonance` runs from 0 to 1.
    void design(FilterType type, Floats cutoff, Floats resonance, Floats rate);

    FilterType kind = FilterType::Lp24;
    Floats cutoff_hz{};
    SvfCoefs<Floats> bw;  ///< The fixed Butterworth section of LP24.
    SvfCoefs<Floats> svf; ///< The resonant section.
    std::array<SvfCoefs<Floats>, FORMANT_COUNT> bands;
    Floats ladder_g{}, ladder_res{};
    Floats comb_delay{}, comb_fb{};
};

} // namespace tavrin
