#pragma once

#include "dsp/core/fast_math.h"

#include <array>
#include <cmath>

namespace tavrin {

/// The c of a one-pole low-pass, y += c (x - y).
inline float lowpass_coef(float cutoff, float sample_rate) {
    return 1 - std::exp(-TAU * cutoff / sample_rate);
}

/// A one-pole low-pass for a vector of frames. Instead of each frame waiting for the one before,
/// all are summed at once from the impulse response, c (1 - c)^n.
class BlockLowpass {
public:
    void set_coef(float c) {
        float remaining = 1;
        for (std::size_t n = 0; n < LANES; ++n) {
            impulse_[LANES + n] = c * remaining;
            remaining *= 1 - c;
            fade_[n] = remaining;
        }
    }

    Floats process(Floats input, std::size_t frames) {
        Floats out = 0;
#pragma GCC unroll 8
        for (std::size_t i = 0; i < LANES; ++i)
            out += input[i] * Floats::load(&impulse_[LANES - i]);
        out += state_ * Floats::load(fade_.data());
        state_ = out[frames - 1];
        return out;
    }

    /// Forgets the signal and keeps the coefficient.
    void reset() {
        state_ = 0;
    }

    float state() const {
        return state_;
    }

private:
    std::array<float, 2 * LANES> impulse_{}; ///< It starts in the middle, after a silence.
    std::array<float, LANES> fade_{};        ///< What is left of the state, frame by frame.
    float state_ = 0;
};

/// First-order all-passes in series, each (a + z⁻¹) / (1 + a z⁻¹).
template <class T, std::size_t Stages>
struct AllpassChain {
    /// Runs the first `Used` stages; `coef(stage)` gives each one's a.
    template <std::size_t Used = Stages, class Coef>
    T step(T x, Coef coef) {
#pragma GCC unroll 8
        for (std::size_t stage = 0; stage < Used; ++stage) {
            const T a = coef(stage);
            const T y = a * x + (previous[stage] - a * previous[stage + 1]);
            previous[stage] = x;
            x = y;
        }
        return previous[Used] = x;
    }

    /// The last input, then the last output of every stage.
    std::array<T, Stages + 1> previous{};
};

} // namespace tavrin
