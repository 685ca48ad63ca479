#include "dsp/sampler/playhead.h"

#include "dsp/core/simd.h"

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

/// The curve from one frame to the next also depends on the frame before and the frame after.
constexpr std::size_t TAPS = 4;

/// Far enough ahead for memory to answer in time. With dozens of voices, the processor does not
/// follow every stream by itself.
constexpr std::ptrdiff_t PREFETCH_FRAMES = 64;

/// Eight frames of output. Lane i lies at `t` between the middle two of the four stereo frames
/// that start at `taps(i)`.
template <class Taps>
inline void interpolate(Taps taps, Floats t, float* left, float* right) {
    // The curve is linear in the four frames, so both channels can share their weights.
    const Floats rest = 1 - t;
    const Floats bow = -0.5F * t * rest;
    const Floats w0 = bow * rest;
    const Floats w3 = bow * t;
    const Floats w2 = t + w0 - (w3 + w3);
    const Floats w1 = rest + w3 - (w0 + w0);

    // A stereo frame is 32 bits, and is moved as if it were a float.
    std::array<Floats, TAPS> x;
    gather_quads([&](std::size_t i) { return reinterpret_cast<const float*>(taps(i)); }, x.data());
    const auto curve = [&](auto channel) {
        return (w0 * channel(x[0]) + w1 * channel(x[1])) +
               (w2 * channel(x[2]) + w3 * channel(x[3]));
    };
    curve([](Floats frame) { return to_floats(to_bits(frame) << 16 >> 16); }).store(left);
    curve([](Floats frame) { return to_floats(to_bits(frame) >> 16); }).store(right);
}

} // namespace

Playhead::Playhead(const Sample& sample, const SampleRegion& region)
    : data_(sample.data.data()), pos_(static_cast<double>(region.offset)),
      last_frame_(static_cast<std::ptrdiff_t>(sample.frames()) - 1) {
    end_ = clear_until_ = static_cast<double>(last_frame_ - 1);
    if (region.loop_on) {
        end_ = static_cast<double>(region.loop_end);
        loop_length_ = static_cast<double>(region.loop_end - region.loop_start);
        clear_until_ = std::min(clear_until_, end_);
    }
}

void Playhead::set_step(double step) {
    step_ = std::min(step, double{Sample::MAX_FRAMES});
}

void Playhead::read(std::size_t frames, Chunk& out) {
    // One more frame than is read, and one more step, absorb the rounding of the floats below.
    const double reach = pos_ + 1 + CHUNK_FRAMES * step_;
    if (pos_ < 1 || reach >= clear_until_) return read_near_an_edge(frames, out);

    const auto whole = static_cast<std::ptrdiff_t>(pos_);
    const auto fraction = static_cast<float>(pos_ - static_cast<double>(whole));
    const std::int16_t* const first_tap = data_ + (whole - 1) * Sample::CHANNELS;
    __builtin_prefetch(data_ + std::min(whole + PREFETCH_FRAMES, last_frame_) * Sample::CHANNELS);

    for (std::size_t first = 0; first < CHUNK_FRAMES; first += LANES) {
        const Floats ahead = fraction + counting_from(first) * static_cast<float>(step_);
        const Ints whole_ahead = truncate(ahead);
        std::array<std::int32_t, LANES> index;
        whole_ahead.store(index.data());
        interpolate([&](std::size_t i) { return first_tap + index[i] * Sample::CHANNELS; },
                    ahead - to_floats(whole_ahead), &out.left[first], &out.right[first]);
    }
    pos_ += static_cast<double>(frames) * step_;
    out.frames = frames;
}

/// Finds the taps frame by frame. They are held at the ends of the sample, but never wrapped: the
/// frames that follow a loop in its file are what the recording really did next.
void Playhead::read_near_an_edge(std::size_t frames, Chunk& out) {
    std::int16_t taps[CHUNK_FRAMES][TAPS][Sample::CHANNELS]{};
    ChunkBuffer t{};
    for (out.frames = 0; out.frames < frames; ++out.frames, pos_ += step_) {
        if (pos_ >= end_) {
            if (loop_length_ == 0) break;
            pos_ = end_ - loop_length_ + std::fmod(pos_ - end_, loop_length_);
        }
        const auto whole = static_cast<std::ptrdiff_t>(pos_);
        t[out.frames] = static_cast<float>(pos_ - static_cast<double>(whole));
        for (std::ptrdiff_t tap = 0; tap < std::ptrdiff_t{TAPS}; ++tap) {
            const auto frame = std::clamp<std::ptrdiff_t>(whole - 1 + tap, 0, last_frame_);
            std::memcpy(taps[out.frames][tap], data_ + frame * Sample::CHANNELS, sizeof **taps);
        }
    }
    for (std::size_t first = 0; first < CHUNK_FRAMES; first += LANES)
        interpolate([&](std::size_t i) { return taps[first + i]; }, Floats::load(&t[first]),
                    &out.left[first], &out.right[first]);
}

} // namespace tavrin
