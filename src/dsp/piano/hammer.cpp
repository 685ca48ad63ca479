#include "dsp/piano/hammer.h"

#include "dsp/core/first_order.h"

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

/// The felt's force at sample `k` of a contact that lasts `length`: sin(π k / length)^1.5.
Floats pulse(Floats k, float length) {
    const Floats sine = max(sin_turns(k / (2 * length)), 0);
    return only((k >= 0) & (k < length), sine * sqrt(sine));
}

} // namespace

void Hammer::strike(const Blow& blow, float sample_rate) {
    const float seconds = 0.0045F - 0.0034F * blow.hardness;
    const float longest = 0.9F * std::max(blow.period, 8.0F);
    const float contact = std::floor(std::clamp(seconds * sample_rate, 4.0F, longest));

    // The pulse runs both ways, and one half comes back inverted from the near end. This cancels
    // the partials that have a node where the hammer hits.
    const float reflection =
        std::clamp(std::floor(blow.period / (16 - 11 * blow.position)), 1.0F, float{MAX_LENGTH});

    exc_pos_ = 0;
    exc_length_ = static_cast<std::size_t>(std::min(reflection + contact, float{MAX_LENGTH}));
    for (std::size_t at = 0; at < exc_length_; at += LANES) {
        const Floats k = counting_from(at);
        (blow.force * (pulse(k, contact) - pulse(k - reflection, contact))).store(&excitation_[at]);
    }
    std::fill_n(&excitation_[exc_length_], TRAILING_ZEROS, 0.0F);

    noise_level_ = blow.noise;
    noise_coef_ = lowpass_coef(1500 * blow.hardness + 700, sample_rate);
}

} // namespace tavrin
