#include "dsp/piano/piano_string.h"

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

/// The loop gain makes up for the low-pass at the fundamental, but lower frequencies get it in
/// full: it must stay below 1 even for a string that is bent or tuned far beyond the keyboard.
constexpr float MAX_GAIN = 0.9999F;
constexpr float NEGLIGIBLE_LOSS_COEF = 0.0001F;

/// The gain for each period with which a tone loses 60 dB in `t60` seconds.
float gain_per_period(float freq, float t60) {
    return std::pow(10.0F, -3 / (t60 * freq));
}

/// What the loop's filters do to a tone of `w` radians a sample. Delays are in samples.
class Response {
public:
    Response(float freq, float sample_rate)
        : w_(TAU * freq / sample_rate), sin_(std::sin(w_)), cos_(std::cos(w_)) {}

    float lowpass_magnitude(float c) const { return (1 - c) / std::sqrt(c * c + 1 - 2 * c * cos_); }
    float lowpass_delay(float c) const { return std::atan2(c * sin_, 1 - c * cos_) / w_; }

    float allpass_delay(float a) const {
        const float phase = std::atan2(-sin_, a + cos_) - std::atan2(-a * sin_, 1 + a * cos_);
        return (phase > 0 ? TAU - phase : -phase) / w_;
    }

private:
    float w_, sin_, cos_;
};

} // namespace

void PString::start(float freq, float t60, float loss_coef, Dispersion dispersion,
                    float sample_rate) {
    // In the treble the low-pass alone would end the note too soon: open it until it takes at
    // most half of the decibels.
    const float gain = gain_per_period(freq, t60);
    const Response response(freq, sample_rate);
    while (loss_coef > NEGLIGIBLE_LOSS_COEF &&
           std::sqrt(gain) > response.lowpass_magnitude(loss_coef))
        loss_coef *= 0.8F;
    loss_coef_ = loss_coef;

    tune(freq, dispersion, sample_rate);
    state_.gain = gain_target_ = std::min(gain / loss_norm_, MAX_GAIN);
}

void PString::tune(float freq, Dispersion dispersion, float sample_rate) {
    const Response response(freq, sample_rate);
    freq_ = freq;
    dispersion_ = dispersion;
    loss_norm_ = response.lowpass_magnitude(loss_coef_);

    float filter_delay = response.lowpass_delay(loss_coef_);
    const float stage_delay = dispersion.count > 0 ? response.allpass_delay(dispersion.coef) : 0;
    for (std::size_t stage = 0; stage < dispersion.count; ++stage) filter_delay += stage_delay;

    // The tuning all-pass is at its best with a delay near one sample.
    const float remaining = sample_rate / freq - filter_delay;
    const float whole = std::max(float{MIN_DELAY}, std::floor(remaining - 0.5F));
    const float fraction = std::clamp(remaining - whole, 0.1F, 1.9F);
    delay_len_ = static_cast<int>(std::min(whole, float{MAX_DELAY}));
    tune_coef_ = (1 - fraction) / (1 + fraction);
}

void PString::damp(float t60) {
    limit_gain(gain_per_period(freq_, t60) / loss_norm_);
}

void PString::limit_gain(float gain) {
    gain_target_ = std::min(gain_target_, gain);
}

void PString::silence() {
    delay_.reset();
    state_ = {};
}

} // namespace tavrin
