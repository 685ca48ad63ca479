/*
 * Turns each voice's cutoff and resonance into coefficients for the one filter type they share.
 * Only the fields of that type's family are written, and the others keep their earlier values, so
 * `kind` decides which may be read.
 */
#include "dsp/filter/filter_coefs.h"

namespace tavrin {

std::array<Floats, FORMANT_COUNT> formant_frequencies(Floats cutoff, Floats rate) {
    // The vowels lie along the cutoff knob.
    const Floats position = clamp(log2(cutoff / LOWEST_CUTOFF) / CUTOFF_OCTAVES, 0, 1);

    std::array<Formants, LANES> vowels{};
    // Vowels are looked up voice by voice, then regrouped so that each formant holds all voices.
    for (std::size_t lane = 0; lane < LANES; ++lane) vowels[lane] = vowel_at(position[lane]);

    std::array<Floats, FORMANT_COUNT> frequencies;
    for (std::size_t j = 0; j < FORMANT_COUNT; ++j)
        frequencies[j] = min(Floats::generate([&](std::size_t lane) { return vowels[lane][j]; }),
                             MAX_FILTER_FREQUENCY * rate);
    return frequencies;
}

void FilterCoefs::design(FilterType type, Floats cutoff, Floats resonance, Floats rate) {
    kind = type;
    cutoff_hz = cutoff;
    const Floats g = tan_pi(cutoff / rate);

    switch (type) {
    case FilterType::Ladder:
        // The gain of a one-pole stage with its own feedback solved: g = 1 gives 0.5.
        ladder_g = g / (1 + g);
        ladder_res = ladder_feedback(resonance);
        break;
    case FilterType::CombPlus:
    case FilterType::CombMinus:
        // One period in samples: 480 Hz at 48 kHz gives 100. The upper limit leaves room in the
        // ring for the older neighbour, so the lowest cutoffs may stop following the knob.
        comb_delay = clamp(rate / cutoff, 2, COMB_RING_SIZE - 4);
        comb_fb = comb_feedback(type, resonance);
        break;
    case FilterType::Formant: {
        const auto formants = formant_frequencies(cutoff, rate);
        for (std::size_t j = 0; j < FORMANT_COUNT; ++j)
            bands[j] =
                SvfCoefs<Floats>::design(tan_pi(formants[j] / rate), formant_damping(resonance));
        break;
    }
    default:
        svf = SvfCoefs<Floats>::design(g, svf_damping(resonance));
        // Only `Lp24` runs this section, ahead of the resonant one.
        bw = SvfCoefs<Floats>::design(g, BUTTERWORTH_K);
    }
}

} // namespace tavrin
