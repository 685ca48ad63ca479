#include "dsp/fx/reverb.h"

#include "dsp/core/block.h"
#include "dsp/core/fast_math.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavrin {
namespace {

// Lengths in samples at this rate. They share no factor, so that echoes seldom coincide.
constexpr float DESIGN_RATE = 48000;
constexpr std::array<float, FdnReverb::DIFFUSER_COUNT> ALLPASS_DELAYS{142, 107, 379, 277};
constexpr std::array<float, FdnReverb::LINE_COUNT> BASE_DELAYS{1031, 1327, 1523, 1721,
                                                               1931, 2129, 2357, 2551};
constexpr float LINE_LENGTH = 4591.8F;

constexpr float PREDELAY_LINE_SECONDS = 0.25F;
constexpr float ALLPASS_GAIN = 0.62F;
constexpr float INPUT_GAIN = 0.35F;
/// Spare room in the diffusers and the lines, beyond the longest delays they are read at.
constexpr float ALLPASS_SPARE = 4;
constexpr float LINE_SPARE = 64;

// Size stretches the lines from 0.55 to 1.75 times their length, and the tail from 0.35 s to
// 9.35 s, most of that in the upper half of the knob.
constexpr float SMALLEST_SCALE = 0.55F;
constexpr float SCALE_RANGE = 1.2F;
constexpr float SHORTEST_T60 = 0.35F;
constexpr float T60_RANGE = 9;

/// Damp sets the walls' low-pass pole from 0.05, nearly open, to 0.8.
constexpr float LEAST_DAMPING = 0.05F;
constexpr float DAMPING_RANGE = 0.75F;
/// The tail's level at full Mix, where half the dry sound remains.
constexpr float WET_GAIN = 2.6F;
constexpr float DRY_LOSS = 0.5F;

// Two lines wander by a few samples, which keeps the tail from ringing at fixed pitches.
constexpr float WANDER_HZ = 0.35F;
constexpr std::array<float, FdnReverb::LINE_COUNT> WANDER_SAMPLES{0, 0, 6, 0, 0, -5, 0, 0};

float at_rate(float samples, float sample_rate) {
    return samples * sample_rate / DESIGN_RATE;
}

template <std::size_t Count, class Length>
std::array<DelayLine, Count> make_lines(Length length) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array{DelayLine(length(I))...};
    }
    (std::make_index_sequence<Count>{});
}

} // namespace

FdnReverb::FdnReverb(float sample_rate)
    : sample_rate_(sample_rate), predelay_(PREDELAY_LINE_SECONDS * sample_rate),
      allpass_(make_lines<DIFFUSER_COUNT>(
          [=](std::size_t i) { return at_rate(ALLPASS_DELAYS[i], sample_rate) + ALLPASS_SPARE; })),
      lines_(make_lines<LINE_COUNT>(
          [=](std::size_t) { return at_rate(LINE_LENGTH, sample_rate) + LINE_SPARE; })) {
    for (std::size_t i = 0; i < DIFFUSER_COUNT; ++i)
        allpass_delays_[i] = at_rate(ALLPASS_DELAYS[i], sample_rate);
}

void FdnReverb::resize(float size) {
    const float scale = SMALLEST_SCALE + SCALE_RANGE * size;
    const float t60 = SHORTEST_T60 + T60_RANGE * size * size;
    for (std::size_t i = 0; i < LINE_COUNT; ++i) {
        const float delay = at_rate(BASE_DELAYS[i], sample_rate_) * scale;
        delays_.set(i, delay);
        // A longer line is passed less often and loses more each time: all lose 60 dB in `t60`.
        gains_.set(i, std::pow(10.0F, -3 * (delay / sample_rate_) / t60));
    }
}

inline Floats FdnReverb::diffuse(Floats x, std::size_t frames) {
    for (std::size_t i = 0; i < DIFFUSER_COUNT; ++i) {
        const Floats tap = allpass_[i].read(allpass_delays_[i]);
        const Floats v = x + ALLPASS_GAIN * tap;
        allpass_[i].write(v, frames);
        x = tap - ALLPASS_GAIN * v;
    }
    return x;
}

inline FdnReverb::Taps FdnReverb::read_network(std::size_t frames) {
    const Floats wander = sin_turns(mod_phase_.advance(WANDER_HZ / sample_rate_, frames));
    Taps taps;
#pragma GCC unroll 8
    for (std::size_t i = 0; i < LINE_COUNT; ++i)
        taps[i] = WANDER_SAMPLES[i] == 0 ? lines_[i].read(delays_[i])
                                         : lines_[i].read(delays_[i] + WANDER_SAMPLES[i] * wander);
    return taps;
}

inline void FdnReverb::feed_network(const Taps& taps, Floats input, float damping,
                                    std::size_t frames) {
    // A Householder reflection sends some of every line to every other, and loses no energy.
    Floats total = taps[0];
    for (std::size_t i = 1; i < LINE_COUNT; ++i) total += taps[i];
    Taps by_line, by_frame;
    for (std::size_t i = 0; i < LINE_COUNT; ++i) by_line[i] = taps[i] - 2.0F / LINE_COUNT * total;

    // The walls absorb treble. Each frame depends on the one before, so the lines take the lanes.
    transpose(by_line.data(), by_frame.data());
    const Floats gains = (1 - damping) * gains_;
    Floats state = damp_state_;
    for (std::size_t i = 0; i < frames; ++i)
        by_frame[i] = state = damping * state + gains * by_frame[i];
    damp_state_ = state;
    transpose(by_frame.data(), by_line.data());

#pragma GCC unroll 8
    for (std::size_t i = 0; i < LINE_COUNT; ++i)
        lines_[i].write(by_line[i] + (i % 2 == 0 ? INPUT_GAIN : -INPUT_GAIN) * input, frames);
}

void FdnReverb::process(Chunk& chunk, const ParamValues& p) {
    if (size_.changed(p[param::reverb_size])) resize(p[param::reverb_size]);
    const float predelay = p[param::reverb_predelay] * 0.001F * sample_rate_;
    const float damping = DAMPING_RANGE * p[param::reverb_damp] + LEAST_DAMPING;
    // Each side hears its own half of the lines, and at less than full width some of the other's.
    const float own = 0.5F + 0.5F * p[param::reverb_width];
    const float other = 0.5F - 0.5F * p[param::reverb_width];
    const float dry = 1 - DRY_LOSS * p[param::reverb_mix];
    const float wet = WET_GAIN * p[param::reverb_mix];

    const std::size_t stride = DelayLine::stride(std::ranges::min(allpass_delays_));
    for_each_block(chunk, stride, [&](Block& block) {
        const Floats mono = (block.left + block.right) * 0.5F;
        const Floats late = predelay_.write_and_read(mono, block.frames, predelay);
        const Taps t = read_network(block.frames);
        feed_network(t, diffuse(late, block.frames), damping, block.frames);

        // The two sides listen to different lines, and so are uncorrelated at full width.
        const Floats a = 0.5F * (t[0] - t[2] + t[4] - t[6]);
        const Floats b = 0.5F * (t[1] - t[3] + t[5] - t[7]);
        block.left = dry * block.left + wet * (own * a + other * b);
        block.right = dry * block.right + wet * (other * a + own * b);
    });
}

// The lines' lengths and losses follow from the settings alone, and stay.
void FdnReverb::reset() {
    predelay_.reset();
    for (DelayLine& line : allpass_) line.reset();
    for (DelayLine& line : lines_) line.reset();
    mod_phase_ = {};
    damp_state_ = 0;
}

} // namespace tavrin
