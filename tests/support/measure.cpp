/*
 * Measures level and pitch of rendered samples. The spectral functions share one path: windowed
 * shapes the whole span once, and magnitude then evaluates it at any single frequency, which need
 * not be a multiple of the span's resolution. Longer spans therefore separate partials better but
 * cost more per frequency tried.
 */
#include "support/measure.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace tavrin::test {
namespace {

constexpr double TURN = 2 * std::numbers::pi;

/// Under a four-term Blackman-Harris window, scaled so that a sine keeps its amplitude.
std::vector<double> windowed(Samples samples) {
    const auto size = static_cast<double>(samples.size());
    std::vector<double> out;
    for (const double sample : samples) {
        const double angle = TURN * static_cast<double>(out.size()) / size;
        const double window = 0.35875 - 0.48829 * std::cos(angle) + 0.14128 * std::cos(2 * angle) -
                              0.01168 * std::cos(3 * angle);
        // The window's values add up to 0.35875 times the size, and a sine puts half its amplitude
        // at its positive frequency. The factor undoes both.
        out.push_back(sample * window * 2 / (0.35875 * size));
    }
    return out;
}

double magnitude(const std::vector<double>& samples, double cycles_per_sample) {
    const std::complex<double> turn = std::polar(1.0, TURN * cycles_per_sample);
    std::complex<double> total;
    // Horner's scheme: each step turns the sum so far and adds a sample, which avoids a sine and
    // cosine per sample. The result differs from the Fourier sum by a rotation only, and abs
    // removes that.
    for (const double sample : samples) total = total * turn + sample;
    return std::abs(total);
}

} // namespace

double to_db(double amplitude) {
    return 20 * std::log10(amplitude);
}

double cents_between(double frequency, double reference) {
    return 1200 * std::log2(frequency / reference);
}

double note_frequency(double note) {
    // Note 69 gives 440 Hz and 81, an octave up, 880. Fractions of a note work too.
    return 440 * std::exp2((note - 69) / 12);
}

Samples between(Samples samples, double from, double to, double rate) {
    const auto first = static_cast<std::size_t>(from * rate);
    const auto last = static_cast<std::size_t>(to * rate);
    // Throws rather than shortens the span, so that a test cannot measure less than it asked for
    // unawares.
    if (first > last || last > samples.size()) throw std::out_of_range("not rendered that far");
    return samples.subspan(first, last - first);
}

double rms(Samples samples) {
    double energy = 0;
    for (const double sample : samples) energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

double peak(Samples samples) {
    double highest = 0;
    for (const double sample : samples) {
        // Needed because std::max(highest, NaN) returns highest and would hide the NaN.
        if (std::isnan(sample)) return sample;
        highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

double amplitude_at(Samples samples, double frequency, double rate) {
    return magnitude(windowed(samples), frequency / rate);
}

double frequency_near(Samples samples, double near, double rate, double cents) {
    const std::vector<double> shaped = windowed(samples);
    // One cycle over the whole span: 48000 samples at 48000 Hz give steps of 1 Hz.
    const double bin = 1 / static_cast<double>(samples.size());
    const double reach = std::exp2(cents / 1200);

    // What silence returns, since a strength of 0 never beats the start value.
    double best = near / rate;
    double strongest = 0;
    const auto consider = [&](double candidate) {
        const double strength = magnitude(shaped, candidate);
        if (strength <= strongest) return;
        best = candidate;
        strongest = strength;
    };

    // Find the main lobe bin by bin, then climb it in halving steps.
    for (double f = near / rate / reach; f < near / rate * reach; f += bin) consider(f);
    // Tries both sides of the best so far, with steps from one bin down to about a millionth of
    // one, in 20 rounds. The climb is not held to the range in cents and may end slightly outside
    // it.
    for (double step = bin; step > bin * 1e-6; step /= 2) {
        const double centre = best;
        consider(centre - step);
        consider(centre + step);
    }
    return best * rate;
}

} // namespace tavrin::test
