#pragma once

#include "dsp/core/simd.h"

#include <span>

namespace tavrin {

/// Doubles and halves the rate of one channel of eight voices, through a 31-tap Blackman-windowed
/// half-band low-pass. Every second tap of such a filter is zero but for the centre, so of each
/// pair of fast samples one is a 16-tap sum and the other a plain delay.
struct Halfband {
    /// `fast` is twice as long as `slow`, which is at most a chunk.
    void upsample(std::span<const Floats> slow, std::span<Floats> fast);
    void downsample(std::span<const Floats> fast, std::span<Floats> slow);

    /// The last slow-rate samples of a stream, the oldest first.
    using History = std::array<Floats, 14>;

    History up_history;
    History down_history_even, down_history_odd;
};

} // namespace tavrin
