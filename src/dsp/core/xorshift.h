#pragma once

#include <cstdint>

namespace tavrin {

/// The random source of the audio path. Every user has its own, with a fixed seed, so that the
/// same notes always render to the same samples.
class Xorshift32 {
public:
    explicit constexpr Xorshift32(std::uint32_t seed) : state_(seed) {}

    constexpr std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

    /// In [0, 1).
    constexpr float unipolar() { return static_cast<float>(next() >> 8) * 0x1p-24F; }

    /// In [-1, 1).
    constexpr float bipolar() { return unipolar() * 2 - 1; }

private:
    std::uint32_t state_;
};

} // namespace tavrin
