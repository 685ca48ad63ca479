/*
 * Filters both channels through a low shelf, a peak and a high shelf in series, so their gains in
 * decibels add up. The coefficients are designed again only when a knob moves. The same biquads
 * can also report their gain at a frequency, apart from any audio.
 */
#include "dsp/fx/eq.h"

#include "dsp/core/fast_math.h"
#include "dsp/core/svf.h"

#include <cmath>
#include <complex>

namespace tavrin {
namespace {

constexpr float LOW_SHELF_FREQUENCY = 120;
constexpr float HIGH_SHELF_FREQUENCY = 7500;
constexpr float PEAK_Q = 0.9F;

// The designs are those of the Audio EQ Cookbook, in its notation.

float amplitude(float gain_db) {
    // Dividing by 40 rather than 20 gives the square root of the gain, since the designs apply it
    // twice. For 12 dB it is about 2, and its square is the full gain of about 4.
    return std::pow(10.0F, gain_db / 40);
}

float angle(float frequency, float sample_rate) {
    return TAU * std::fmin(frequency, MAX_FILTER_FREQUENCY * sample_rate) / sample_rate;
}

Biquad normalised(float b0, float b1, float b2, float a0, float a1, float a2) {
    // Scaling by `a0` makes the first feedback coefficient 1, which is why it is neither stored
    // nor multiplied later.
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

Biquad peak(float w, float a) {
    const float alpha = std::sin(w) / (2 * PEAK_Q);
    const float middle = -2 * std::cos(w);
    // At 0 dB `a` is 1, the numerator equals the denominator, and the sound passes unchanged.
    return normalised(1 + alpha * a, middle, 1 - alpha * a, 1 + alpha / a, middle, 1 - alpha / a);
}

enum class Side { Low, High };

/// As steep as a shelf can be without overshoot. The high one is the low one mirrored, z → -z.
Biquad shelf(Side side, float w, float a) {
    // Flipping the sign of the cosine and of both middle coefficients is the whole of the
    // mirroring.
    const float mirror = side == Side::Low ? 1 : -1;
    const float cosine = mirror * std::cos(w);
    const float alpha = std::sin(w) / 2 * std::numbers::sqrt2_v<float>;
    const float slope = 2 * std::sqrt(a) * alpha;
    const float zeros = (a + 1) - (a - 1) * cosine;
    const float poles = (a + 1) + (a - 1) * cosine;
    return normalised(a * (zeros + slope), mirror * 2 * a * ((a - 1) - (a + 1) * cosine),
                      a * (zeros - slope), poles + slope,
                      mirror * -2 * ((a - 1) + (a + 1) * cosine), poles - slope);
}

} // namespace

float Biquad::magnitude(float frequency, float sample_rate) const {
    // In the bass the three terms nearly cancel, which single precision cannot follow.
    const auto delay = std::polar<double>(1, -TAU * frequency / sample_rate);
    const auto sum = [&](double c0, double c1, double c2) {
        return std::abs(c0 + (c1 + c2 * delay) * delay);
    };
    return static_cast<float>(sum(b0, b1, b2) / sum(1, a1, a2));
}

Eq3::Filters Eq3::design(float low_db, float mid_frequency, float mid_db, float high_db,
                         float sample_rate) {
    return {shelf(Side::Low, angle(LOW_SHELF_FREQUENCY, sample_rate), amplitude(low_db)),
            peak(angle(mid_frequency, sample_rate), amplitude(mid_db)),
            shelf(Side::High, angle(HIGH_SHELF_FREQUENCY, sample_rate), amplitude(high_db))};
}

void Eq3::process(Chunk& chunk, const ParamValues& p) {
    const float low = p[param::eq_low];
    const float mid_frequency = p[param::eq_mid_freq];
    const float mid = p[param::eq_mid];
    const float high = p[param::eq_high];
    if (cached_.changed(low, mid_frequency, mid, high))
        filters_ = design(low, mid_frequency, mid, high, sample_rate_);

    const Filters filters = filters_;
    // The loop works on a copy, which must be stored back at the end or the next chunk would start
    // from stale samples.
    auto history = history_;
    for (std::size_t i = 0; i < chunk.frames; ++i) {
        Frame x = frame_of(chunk, i);
        for (std::size_t band = 0; band < BAND_COUNT; ++band) {
            const Biquad& f = filters[band];
            const auto [x1, x2] = history[band];
            // One band's outputs are the next band's inputs, so `history[band + 1]` serves as
            // both. These are copies, taken before the next band overwrites that entry.
            const auto [y1, y2] = history[band + 1];
            history[band] = {x, x1};
            x = f.b0 * x + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
        }
        // No band follows the last one to record its output, so that is done here.
        history.back() = {x, history.back().last};
        set_frame(chunk, i, x);
    }
    history_ = history;
}

} // namespace tavrin
