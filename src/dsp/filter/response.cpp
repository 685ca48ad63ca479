/*
 * Computes the gain curve of a filter from its analogue formula, without running any audio. The
 * frequency becomes a point on the imaginary axis, scaled so that the tuning lies at j, and each
 * family of filters has its own formula there. The knob mappings come from the same functions as
 * the filters use; they return vectors, of which lane 0 is read.
 */
#include "dsp/filter/response.h"

#include "dsp/filter/filter_coefs.h"

#include <cmath>
#include <complex>

// A trapezoidal filter has the response of its analogue prototype, at a prewarped frequency.

namespace tavrin {
namespace {

using Complex = std::complex<float>;

constexpr float HIGHEST_FREQUENCY = 0.4999F; // of the rate; the prewarping is infinite at Nyquist

/// The prototype's variable s for a frequency, with the filter's own tuning at s = j.
Complex prototype_s(float frequency, float tuning, float rate) {
    return {0, std::tan(PI * frequency / rate) / std::tan(PI * tuning / rate)};
}

Complex low_pass(Complex s, float damping) {
    // At the tuning, s * s + 1 vanishes and the gain is 1 / damping, which is Q.
    return 1.0F / (s * s + damping * s + 1.0F);
}

float magnitude(FilterType type, Complex s, float damping) {
    const Complex low = low_pass(s, damping);
    switch (type) {
    case FilterType::Lp24: return std::abs(low * low_pass(s, BUTTERWORTH_K));
    case FilterType::Lp12: return std::abs(low);
    // The factor `damping` holds the peak at 1 whatever the resonance.
    case FilterType::Bp12: return std::abs(low * damping * s);
    case FilterType::Hp12: return std::abs(low * s * s);
    // This numerator is zero at s = j, which makes a notch at the tuning.
    default: return std::abs(low * (s * s + 1.0F));
    }
}

float ladder_magnitude(Complex s, float feedback) {
    const Complex pole = 1.0F / (1.0F + s);
    const Complex four_poles = pole * pole * pole * pole;
    // At s = j the four poles give -0.25, so a feedback of 3.95 leaves 0.25 / 0.0125 = 20 before
    // the makeup.
    return std::abs(four_poles / (1.0F + feedback * four_poles)) * ladder_makeup(feedback)[0];
}

float comb_magnitude(float periods, float feedback) {
    // Peaks fall on whole `periods` for positive feedback and halfway between them for negative.
    // At 0.97 the peak is 0.418 / 0.03, about 13.9.
    return comb_makeup(feedback)[0] / std::abs(1.0F - feedback * std::polar(1.0F, -TAU * periods));
}

float formant_magnitude(float cutoff, float damping, float frequency, float rate) {
    const auto formants = formant_frequencies(cutoff, rate);
    Complex total;
    for (std::size_t j = 0; j < FORMANT_COUNT; ++j) {
        const Complex s = prototype_s(frequency, formants[j][0], rate);
        total += FORMANT_WEIGHTS[j] * damping * s * low_pass(s, damping);
    }
    // The bands are summed as complex numbers first, so that their phases can reinforce or cancel.
    return FORMANT_GAIN * std::abs(total);
}

} // namespace

float response(FilterType type, float cutoff, float resonance, float frequency, float rate) {
    cutoff = limit_cutoff(cutoff, rate)[0];
    frequency = std::fmin(frequency, HIGHEST_FREQUENCY * rate);
    const Complex s = prototype_s(frequency, cutoff, rate);

    switch (type) {
    case FilterType::Ladder: return ladder_magnitude(s, ladder_feedback(resonance)[0]);
    case FilterType::CombPlus:
    case FilterType::CombMinus:
        return comb_magnitude(frequency / cutoff, comb_feedback(type, resonance)[0]);
    case FilterType::Formant:
        return formant_magnitude(cutoff, formant_damping(resonance)[0], frequency, rate);
    default: return magnitude(type, s, svf_damping(resonance)[0]);
    }
}

} // namespace tavrin
