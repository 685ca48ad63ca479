/*
 * Mixes each channel with a delayed copy of itself, whose delay is swept by a sine. One phase
 * drives both channels, the right one a quarter turn ahead, so they waver differently.
 */
#include "dsp/fx/chorus.h"

#include "dsp/core/block.h"
#include "dsp/core/fast_math.h"

namespace tavrin {
namespace {

constexpr float LINE_SECONDS = 0.05F;
constexpr float CENTRE_SECONDS = 0.007F;
constexpr float SWING_SECONDS = 0.0045F;
constexpr float RIGHT_LEAD = 0.25F; // turns

} // namespace

// `right_` copies `left_`, which is declared before it and so is already built.
Chorus::Chorus(float sample_rate)
    : sample_rate_(sample_rate), left_(LINE_SECONDS * sample_rate), right_(left_) {}

void Chorus::process(Chunk& chunk, const ParamValues& p) {
    const float increment = p[param::chorus_rate] / sample_rate_;
    const float centre = CENTRE_SECONDS * sample_rate_;
    const float swing = p[param::chorus_depth] * SWING_SECONDS * sample_rate_;
    const float mix = p[param::chorus_mix];

    for_each_block(chunk, [&](Block& block) {
        const auto thicken = [&](Floats x, DelayLine& line, Floats phase) {
            // At full depth the delay swings between 2.5 and 11.5 ms, well within the line's 50
            // ms.
            const Floats delay = centre + swing * sin_turns(phase);
            return (1 - 0.5F * mix) * x + 0.7F * mix * line.write_and_read(x, block.frames, delay);
        };
        // Advanced once for each block and shared; advancing it for each channel would double the
        // rate.
        const Floats phase = phase_.advance(increment, block.frames);
        block.left = thicken(block.left, left_, phase);
        block.right = thicken(block.right, right_, phase + RIGHT_LEAD);
    });
}

void Chorus::reset() {
    left_.reset();
    right_.reset();
    phase_ = {};
}

} // namespace tavrin
