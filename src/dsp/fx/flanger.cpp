/*
 * Runs each channel through its own short delay line, feeds part of the delayed sound back into
 * the line and adds it to the input. One phase drives both sweeps, with the right side a fifth of
 * a turn ahead.
 */
#include "dsp/fx/flanger.h"

#include "dsp/core/block.h"
#include "dsp/core/fast_math.h"

namespace tavrin {
namespace {

constexpr float LINE_SECONDS = 0.02F;
constexpr float SHORTEST_SECONDS = 0.0003F;
constexpr float SWEEP_SECONDS = 0.0055F;
constexpr float RIGHT_LEAD = 0.2F; // turns
constexpr float MAX_FEEDBACK = 0.95F;

} // namespace

Flanger::Flanger(float sample_rate)
    : sample_rate_(sample_rate), left_(LINE_SECONDS * sample_rate), right_(left_) {}

void Flanger::process(Chunk& chunk, const ParamValues& p) {
    const float increment = p[param::flanger_rate] / sample_rate_;
    const float depth = p[param::flanger_depth];
    const float feedback = MAX_FEEDBACK * p[param::flanger_fb];
    const float mix = p[param::flanger_mix];

    // Each block reads its tap before it writes, so it must be no longer than the shortest delay,
    // 14.4 samples at 48 kHz. The floor at 0 in the sweep keeps the delay from falling below that.
    for_each_block(chunk, DelayLine::stride(SHORTEST_SECONDS * sample_rate_), [&](Block& block) {
        const auto comb = [&](Floats x, DelayLine& line, Floats phase) {
            const Floats sweep = max(0.5F + 0.5F * sin_turns(phase), 0) * depth;
            const Floats tap = line.read((sweep * SWEEP_SECONDS + SHORTEST_SECONDS) * sample_rate_);
            line.write(x + feedback * tap, block.frames);
            return (1 - 0.5F * mix) * x + 0.7F * mix * tap;
        };
        const Floats phase = phase_.advance(increment, block.frames);
        block.left = comb(block.left, left_, phase);
        block.right = comb(block.right, right_, phase + RIGHT_LEAD);
    });
}

void Flanger::reset() {
    left_.reset();
    right_.reset();
    phase_ = {};
}

} // namespace tavrin
