#pragma once

#include "dsp/core/chunk.h"
#include "dsp/core/simd.h"

#include <algorithm>
#include <array>
#include <memory_resource>
#include <vector>

namespace tavrin {

/// Audio history, written and read a vector of frames at a time: lane i is the i-th frame from now.
///
/// A fractional delay is limited to 1 .. length - 2 and interpolated linearly. It is a `float`
/// where it stands still over the block, which is cheaper, and `Floats` where it moves.
class DelayLine {
public:
    /// `length` is in samples; its fraction is dropped.
    explicit DelayLine(float length,
                       std::pmr::memory_resource* memory = std::pmr::new_delete_resource())
        : ring_(static_cast<int>(std::max(MIN_LENGTH, length)) + GUARD),
          max_delay_(static_cast<float>(ring_ - GUARD - 2)), buf_(ring_ + GUARD, memory) {}

    /// How many frames may be read before any of them is written, at delays from `shortest` up.
    static std::size_t stride(float shortest) {
        return static_cast<std::size_t>(std::min(std::max(1.0F, shortest), float{LANES}));
    }

    /// A chunk's worth of samples that start `delay` (up to the length) samples ago.
    const float* tap(int delay) const { return &buf_[wrapped(pos_ - delay)]; }

    /// For a loop, which reads first and then writes.
    template <class Delay>
    Floats read(Delay delay) const {
        return read_behind(pos_, delay);
    }

    /// For a plain delay, which writes first: at a delay of 1 the input comes straight back.
    template <class Delay>
    Floats write_and_read(Floats input, std::size_t frames, Delay delay) {
        const int after_first = pos_ + 1;
        write(input, frames);
        return read_behind(after_first, delay);
    }

    void write(Floats input, std::size_t frames) { write(std::array{input}, frames); }

    /// Up to a whole chunk at once.
    template <std::size_t Vectors>
    void write(const std::array<Floats, Vectors>& input, std::size_t frames) {
        static_assert(Vectors * LANES <= GUARD);
        const int pos = pos_;
        float* const target = &buf_[pos];
        pos_ = pos + static_cast<int>(frames);
        const bool near_an_end = pos < GUARD || pos + GUARD >= ring_;
        for (std::size_t i = 0; i < Vectors; ++i) input[i].store(target + i * LANES);
        if (near_an_end) [[unlikely]]
            join_ends(pos, pos + static_cast<int>(Vectors * LANES));
    }

    /// Silence, as when it was made. It allocates nothing.
    void reset() {
        std::fill(buf_.begin(), buf_.end(), 0.0F);
        pos_ = 0;
    }

private:
    static constexpr float MIN_LENGTH = 4;

    /// The ring is this much longer than asked for, because a write always stores whole vectors.
    /// And this much of its start is repeated after its end, so that no read has to wrap.
    static constexpr int GUARD = CHUNK_FRAMES;

    int wrapped(int index) const { return index < 0 ? index + ring_ : index; }

    Floats read_behind(int pos, float delay) const {
        delay = std::min(std::max(1.0F, delay), max_delay_);
        const auto whole = static_cast<int>(delay);
        const float fraction = delay - static_cast<float>(whole);
        const float* const older = &buf_[wrapped(pos - whole - 1)];
        return (1 - fraction) * Floats::load(older + 1) + fraction * Floats::load(older);
    }

    Floats read_behind(int pos, Floats delay) const {
        delay = clamp(delay, 1, max_delay_);
        const Ints whole = truncate(delay);
        const Floats fraction = delay - to_floats(whole);
        const Ints frame = Ints::generate([](std::size_t i) { return static_cast<int>(i); });
        Ints index = (pos - 1) + frame - whole;
        index += (index >> 31) & ring_;
        const auto [older, newer] =
            gather_neighbours([&](std::size_t i) { return &buf_[index[i]]; });
        return (1 - fraction) * newer + fraction * older;
    }

    /// After a write near either end, makes the start and its repeat equal again.
    void join_ends(int from, int to) {
        for (int i = from; i < to; ++i) {
            if (i < GUARD) buf_[i + ring_] = buf_[i];
            if (i >= ring_) buf_[i - ring_] = buf_[i];
        }
        if (pos_ >= ring_) pos_ -= ring_;
    }

    int ring_;
    float max_delay_;
    int pos_ = 0;
    std::pmr::vector<float> buf_;
};

} // namespace tavrin
