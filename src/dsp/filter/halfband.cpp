#include "dsp/filter/halfband.h"

#include "dsp/core/chunk.h"

#include <algorithm>

namespace tavrin {
namespace {

/// sin(π n / 2) / (π n) under the window, at n = ±13, ±11, ... ±1. At ±15 the window is zero.
constexpr std::array TAPS{0.000410319065F, -0.00223026483F, 0.00710079127F, -0.0179168642F,
                          0.0401070457F,   -0.0901060863F,  0.312630422F};
constexpr float CENTRE_TAP = 0.5F;
constexpr std::size_t CENTRE_DELAY = TAPS.size();
constexpr std::size_t PAST = std::tuple_size_v<Halfband::History>;

/// A chunk of a slow-rate stream laid out behind its history, so that no tap has to wrap.
class Stream {
public:
    /// Takes `sample(i)` for i below `count`, and moves the history on by as many.
    template <class Sample>
    Stream(Halfband::History& history, std::size_t count, Sample sample) {
        std::ranges::copy(history, samples_.begin());
        for (std::size_t i = 0; i < count; ++i) samples_[PAST + i] = sample(i);
        std::copy_n(samples_.begin() + count, PAST, history.begin());
    }

    Floats side_taps(std::size_t i) const {
        Floats total = 0;
        for (std::size_t k = 0; k < TAPS.size(); ++k)
            total += TAPS[k] * (samples_[i + k] + samples_[i + PAST - 1 - k]);
        return total;
    }

    Floats centre_tap(std::size_t i) const {
        return CENTRE_TAP * samples_[PAST + i - CENTRE_DELAY];
    }

private:
    std::array<Floats, PAST + CHUNK_FRAMES> samples_;
};

} // namespace

void Halfband::upsample(std::span<const Floats> slow, std::span<Floats> fast) {
    // The zeros between the samples halve the level; the factor 2 restores it.
    const Stream input(up_history, slow.size(), [&](std::size_t i) { return 2 * slow[i]; });
    for (std::size_t i = 0; i < slow.size(); ++i) {
        fast[2 * i] = input.side_taps(i);
        fast[2 * i + 1] = input.centre_tap(i);
    }
}

void Halfband::downsample(std::span<const Floats> fast, std::span<Floats> slow) {
    const Stream even(down_history_even, slow.size(), [&](std::size_t i) { return fast[2 * i]; });
    const Stream odd(down_history_odd, slow.size(), [&](std::size_t i) { return fast[2 * i + 1]; });
    for (std::size_t i = 0; i < slow.size(); ++i) slow[i] = odd.side_taps(i) + even.centre_tap(i);
}

} // namespace tavrin
