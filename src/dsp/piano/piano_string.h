#pragma once

#include "dsp/core/chunk.h"
#include "dsp/core/delay_line.h"
#include "dsp/core/first_order.h"

#include <array>
#include <span>

namespace tavrin {

/// A real string is stiff, so its upper partials travel faster and sound sharp. All-passes that
/// delay the bass more than the treble do the same.
struct Dispersion {
    static constexpr std::size_t MAX_COUNT = 4;

    std::size_t count;
    float coef;
};

/// A string as a waveguide: a delay of one period, closed by a low-pass that loses energy, the
/// dispersion all-passes, and an all-pass that makes up the last fraction of a sample.
class PString {
public:
    /// A string, and the hammer's force on it from the start of the chunk on. A vector of force
    /// may be read at any of the chunk's frames.
    struct Driven {
        PString* string;
        const float* force;
    };

    /// Runs the strings over a chunk, eight side by side.
    static void vibrate(std::span<const Driven> strings, std::size_t frames);

    /// Eight frames of sound, beginning `frames_ago` (at most a chunk) before the present.
    Floats output(std::size_t frames_ago) const {
        return Floats::load(delay_.tap(delay_len_ + static_cast<int>(frames_ago)));
    }

    /// Prepares a note whose fundamental loses 60 dB in `t60` seconds. The string rings on.
    void start(float freq, float t60, float loss_coef, Dispersion dispersion, float sample_rate);

    /// Changes the pitch, and neither the losses nor what is ringing.
    void tune(float freq, Dispersion dispersion, float sample_rate);

    /// Lets the string die away at least as fast as 60 dB in `t60` seconds.
    void damp(float t60);

    /// Lets no more than the share `gain` survive each period.
    void limit_gain(float gain);

    void silence();

    float freq() const { return freq_; }

private:
    static constexpr int MIN_DELAY = 2;
    static constexpr int MAX_DELAY = 8188;

    // Both records hold eight numbers, so that one transposition moves eight strings into lanes.
    template <class T>
    struct Coefs {
        T gain_target{};
        T loss_coef{}, loss_input{};
        std::array<T, Dispersion::MAX_COUNT + 1> allpass{}; ///< The last is for tuning.
    };

    template <class T>
    struct State {
        T step(const Coefs<T>& c, T x);

        T gain{};
        T loss_state{};
        AllpassChain<T, Dispersion::MAX_COUNT + 1> allpass;
    };

    static void vibrate_side_by_side(std::span<const Driven> strings, std::size_t frames);

    Coefs<float> coefs_;
    State<float> state_;
    DelayLine delay_{MAX_DELAY + CHUNK_FRAMES};
    int delay_len_ = MIN_DELAY;
    float freq_ = 0;
    float loss_norm_ = 1; ///< What the low-pass leaves of the fundamental.
};

} // namespace tavrin
