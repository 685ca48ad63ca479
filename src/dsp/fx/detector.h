#pragma once

#include "dsp/core/fast_math.h"

#include <array>
#include <cmath>

// What the compressors share: levels in decibels, and the envelopes that follow them.

namespace tavrin {

inline constexpr float DB_PER_DOUBLING = 6.02059991F;

/// The level of the louder channel. Silence reads -180 dB.
inline Floats level_db(Floats left, Floats right) {
    return DB_PER_DOUBLING * log2(max(max(abs(left), abs(right)), 1e-9F));
}

inline Floats db_to_gain(Floats db) {
    return exp2(db * (1 / DB_PER_DOUBLING));
}

/// Follows the levels of `Bands` signals, at one speed upwards and at another downwards.
template <std::size_t Bands>
class Detector {
public:
    /// For each band, a vector of frames in decibels.
    using Levels = std::array<Floats, Bands>;

    void set_times(float attack_ms, float release_ms, float sample_rate) {
        attack_ = std::exp(-1 / (attack_ms * 0.001F * sample_rate));
        release_ = std::exp(-1 / (release_ms * 0.001F * sample_rate));
    }

    Levels follow(const Levels& levels, std::size_t frames) {
        // Each frame depends on the one before, so for this step the bands take the lanes.
        std::array<Floats, LANES> by_band, by_frame;
        for (std::size_t b = 0; b < LANES; ++b) by_band[b] = b < Bands ? levels[b] : 0;
        transpose(by_band.data(), by_frame.data());

        Floats envelope = envelope_;
        for (std::size_t i = 0; i < frames; ++i) {
            const Floats level = by_frame[i];
            envelope = level + select(envelope < level, attack_, release_) * (envelope - level);
            by_frame[i] = envelope;
        }
        envelope_ = envelope;

        transpose(by_frame.data(), by_band.data());
        Levels envelopes;
        for (std::size_t b = 0; b < Bands; ++b) envelopes[b] = by_band[b];
        return envelopes;
    }

private:
    Floats envelope_ = -120;
    float attack_ = 0, release_ = 0;
};

} // namespace tavrin
