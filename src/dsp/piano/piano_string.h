#pragma once

#include "dsp/core/chunk.h"
#include "dsp/core/delay_line.h"
#include "dsp/core/first_order.h"

namespace tavrin {

/// A real string is stiff, so its upper partials travel faster and sound sharp. All-passes that
/// delay the bass more than the treble do the same.
struct Dispersion {
    /// How many all-passes the strings of each range of keys take.
    static constexpr std::size_t BASS_COUNT = 4;
    static constexpr std::size_t MIDDLE_COUNT = 2;
    static constexpr std::size_t TREBLE_COUNT = 0;
    static constexpr std::size_t RANGES = 3;
    static constexpr std::size_t MAX_COUNT = BASS_COUNT;

    std::size_t count;
    float coef;
};

/// A string as a waveguide: a delay of one period, closed by a low-pass that loses energy, the
/// dispersion all-passes, and an all-pass that makes up the last fraction of a sample. A
/// `StringBank` runs it.
class PString {
public:
    explicit PString(std::pmr::memory_resource* memory)
        : delay_(MAX_DELAY + CHUNK_FRAMES, memory) {}

    /// Prepares a note whose fundamental loses 60 dB in `t60` seconds. The string rings on.
    void start(float freq, float t60, float loss_coef, Dispersion dispersion, float sample_rate);

    /// Changes the pitch, and neither the losses nor what is ringing.
    void tune(float freq, Dispersion dispersion, float sample_rate);

    /// Lets the string die away at least as fast as 60 dB in `t60` seconds.
    void damp(float t60);

    /// Lets no more than the share `gain` survive each period.
    void limit_gain(float gain);

    /// Forgets what rings. What it is tuned for is set again when it is started.
    void silence();

    float freq() const { return freq_; }

private:
    friend class StringBank;

    static constexpr int MIN_DELAY = 2;
    static constexpr int MAX_DELAY = 8188;

    /// What the loop's filters remember.
    template <class T>
    struct State {
        T gain{};
        T loss_state{};
        AllpassChain<T, Dispersion::MAX_COUNT + 1> allpasses; ///< For dispersion, then tuning.
    };

    State<float> state_;
    float gain_target_ = 0;
    float loss_coef_ = 0;
    float tune_coef_ = 0;
    Dispersion dispersion_{};
    DelayLine delay_;
    int delay_len_ = MIN_DELAY;
    float freq_ = 0;
    float loss_norm_ = 1; ///< What the low-pass leaves of the fundamental.
};

} // namespace tavrin
