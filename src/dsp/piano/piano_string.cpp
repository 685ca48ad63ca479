#include "dsp/piano/piano_string.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace tavrin {
namespace {

/// The loop gain makes up for the low-pass at the fundamental, but lower frequencies get it in
/// full: it must stay below 1 even for a string that is bent or tuned far beyond the keyboard.
constexpr float MAX_GAIN = 0.9999F;
constexpr float GAIN_GLIDE = 0.004F;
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

/// Eight records of eight floats as one record of vectors.
template <class Lanes, class RecordOf>
inline Lanes to_lanes(RecordOf record_of) {
    static_assert(sizeof(*record_of(0)) == sizeof(Floats));
    std::array<Floats, LANES> fields;
    transpose_rows([&](std::size_t i) { return reinterpret_cast<const float*>(record_of(i)); },
                   fields.data());
    return std::bit_cast<Lanes>(fields);
}

template <class Record, class Lanes>
inline std::array<Record, LANES> from_lanes(const Lanes& lanes) {
    std::array<Floats, LANES> records;
    transpose(std::bit_cast<std::array<Floats, LANES>>(lanes).data(), records.data());
    return std::bit_cast<std::array<Record, LANES>>(records);
}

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
    coefs_.loss_coef = loss_coef;
    coefs_.loss_input = 1 - loss_coef;

    tune(freq, dispersion, sample_rate);
    state_.gain = coefs_.gain_target = std::min(gain / loss_norm_, MAX_GAIN);
}

void PString::tune(float freq, Dispersion dispersion, float sample_rate) {
    const Response response(freq, sample_rate);
    freq_ = freq;
    loss_norm_ = response.lowpass_magnitude(coefs_.loss_coef);

    float filter_delay = response.lowpass_delay(coefs_.loss_coef);
    const float stage_delay = dispersion.count > 0 ? response.allpass_delay(dispersion.coef) : 0;
    coefs_.allpass.fill(1); // passes its input on
    for (std::size_t stage = 0; stage < dispersion.count; ++stage) {
        coefs_.allpass[stage] = dispersion.coef;
        filter_delay += stage_delay;
    }

    // The tuning all-pass is at its best with a delay near one sample.
    const float remaining = sample_rate / freq - filter_delay;
    const float whole = std::max(float{MIN_DELAY}, std::floor(remaining - 0.5F));
    const float fraction = std::clamp(remaining - whole, 0.1F, 1.9F);
    delay_len_ = static_cast<int>(std::min(whole, float{MAX_DELAY}));
    coefs_.allpass.back() = (1 - fraction) / (1 + fraction);
}

void PString::damp(float t60) {
    limit_gain(gain_per_period(freq_, t60) / loss_norm_);
}

void PString::limit_gain(float gain) {
    coefs_.gain_target = std::min(coefs_.gain_target, gain);
}

void PString::silence() {
    delay_.clear();
    state_ = {};
}

template <class T>
inline T PString::State<T>::step(const Coefs<T>& c, T x) {
    gain += (c.gain_target - gain) * GAIN_GLIDE; // a damper lands softly
    loss_state = c.loss_coef * loss_state + c.loss_input * gain * x;
    return allpass.step(loss_state, [&](std::size_t stage) { return c.allpass[stage]; });
}

void PString::vibrate(std::span<const Driven> strings, std::size_t frames) {
    for (std::size_t first = 0; first < strings.size(); first += LANES)
        vibrate_side_by_side(strings.subspan(first, std::min(LANES, strings.size() - first)),
                             frames);
}

void PString::vibrate_side_by_side(std::span<const Driven> strings, std::size_t frames) {
    // Spare lanes repeat the last string, and their results are dropped.
    std::array<PString*, LANES> lanes{};
    std::size_t stride = LANES;
    for (std::size_t i = 0; i < LANES; ++i) {
        lanes[i] = strings[std::min(i, strings.size() - 1)].string;
        stride = std::min<std::size_t>(stride, lanes[i]->delay_len_);
    }
    const auto coefs = to_lanes<Coefs<Floats>>([&](std::size_t i) { return &lanes[i]->coefs_; });
    auto state = to_lanes<State<Floats>>([&](std::size_t i) { return &lanes[i]->state_; });

    for (std::size_t at = 0; at < frames; at += stride) {
        const std::size_t count = std::min(stride, frames - at);
        std::array<Floats, LANES> by_frame, by_string;
        transpose_rows([&](std::size_t i) { return lanes[i]->delay_.tap(lanes[i]->delay_len_); },
                       by_frame.data());
        for (std::size_t i = 0; i < count; ++i) by_frame[i] = state.step(coefs, by_frame[i]);
        transpose(by_frame.data(), by_string.data());
        for (std::size_t i = 0; i < strings.size(); ++i)
            lanes[i]->delay_.write(by_string[i] + Floats::load(strings[i].force + at), count);
    }

    const auto states = from_lanes<State<float>>(state);
    for (std::size_t i = 0; i < strings.size(); ++i) lanes[i]->state_ = states[i];
}

} // namespace tavrin
