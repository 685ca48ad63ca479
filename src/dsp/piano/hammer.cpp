#include "dsp/piano/hammer.h"

#include "dsp/core/first_order.h"

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

/// The felt touches the string for 4.5 ms when softest, and 3.4 ms less for each unit of hardness.
constexpr float SOFTEST_CONTACT_SECONDS = 0.0045F;
constexpr float CONTACT_SECONDS_PER_HARDNESS = 0.0034F;
/// In samples. The contact lasts at least this long, and at most this share of a period.
constexpr float SHORTEST_CONTACT = 4;
constexpr float LONGEST_CONTACT_SHARE = 0.9F;
/// The shortest period that the longest contact is reckoned from.
constexpr float SHORTEST_PERIOD = 8;

/// The string's length over the hammer's distance from its end: 16 at the least Strike Pos, and
/// 5 at the most.
constexpr float LEAST_STRIKE_RATIO = 16;
constexpr float STRIKE_RATIO_RANGE = 11;

/// The action's thump is low-passed from 700 Hz, higher the harder the hammer.
constexpr float NOISE_CUTOFF_HZ = 700;
constexpr float NOISE_CUTOFF_PER_HARDNESS = 1500;

/// The felt's force at sample `k` of a contact that lasts `length`: sin(π k / length)^1.5.
Floats pulse(Floats k, float length) {
    const Floats sine = max(sin_turns(k / (2 * length)), 0);
    return only((k >= 0) & (k < length), sine * sqrt(sine));
}

} // namespace

void Hammer::strike(const Blow& blow, float sample_rate) {
    const float seconds = SOFTEST_CONTACT_SECONDS - CONTACT_SECONDS_PER_HARDNESS * blow.hardness;
    const float longest = LONGEST_CONTACT_SHARE * std::max(blow.period, SHORTEST_PERIOD);
    const float contact = std::floor(std::clamp(seconds * sample_rate, SHORTEST_CONTACT, longest));

    // The pulse runs both ways, and one half comes back inverted from the near end. This cancels
    // the partials that have a node where the hammer hits.
    const float reflection = std::clamp(
        std::floor(blow.period / (LEAST_STRIKE_RATIO - STRIKE_RATIO_RANGE * blow.position)), 1.0F,
        float{MAX_LENGTH});

    exc_pos_ = 0;
    exc_length_ = static_cast<std::size_t>(std::min(reflection + contact, float{MAX_LENGTH}));
    for (std::size_t at = 0; at < exc_length_; at += LANES) {
        const Floats k = counting_from(at);
        (blow.force * (pulse(k, contact) - pulse(k - reflection, contact))).store(&excitation_[at]);
    }
    std::fill_n(&excitation_[exc_length_], TRAILING_ZEROS, 0.0F);

    noise_level_ = blow.noise;
    noise_coef_ =
        lowpass_coef(NOISE_CUTOFF_PER_HARDNESS * blow.hardness + NOISE_CUTOFF_HZ, sample_rate);
}

} // namespace tavrin
