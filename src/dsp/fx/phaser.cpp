/*
 * Computes an all-pass coefficient for each frame and channel, then runs the chunk through the
 * all-pass chain with feedback. The sweep is worked out in blocks, but the chain goes frame by
 * frame, because each input needs the chain's state after the frame before.
 */
#include "dsp/fx/phaser.h"

#include "dsp/core/svf.h"

namespace tavrin {
namespace {

constexpr float LOWEST_FREQUENCY = 180;
constexpr float SWEEP_OCTAVES = 6.5F;
constexpr float RIGHT_LEAD = 0.25F; // turns
constexpr float MAX_FEEDBACK = 0.85F;

} // namespace

Chunk Phaser::sweep(std::size_t frames, const ParamValues& p) {
    const float increment = p[param::phaser_rate] / sample_rate_;
    const float octaves = SWEEP_OCTAVES * p[param::phaser_depth];
    const float lowest = LOWEST_FREQUENCY / sample_rate_;
    const auto coef_at = [=](Floats phase) {
        // In cycles per sample. The sweep starts from 180 Hz and at full depth reaches 180 *
        // 2^6.5, about 16.3 kHz; the limit below keeps the tangent short of its pole at low sample
        // rates.
        const Floats frequency = lowest * exp2(octaves * (0.5F + 0.5F * sin_turns(phase)));
        const Floats tangent = tan_pi(min(frequency, MAX_FILTER_FREQUENCY));
        return (tangent - 1) / (tangent + 1);
    };

    Chunk coefs{.frames = frames};
    for_each_block(coefs, [&](Block& block) {
        const Floats phase = phase_.advance(increment, block.frames);
        block.left = coef_at(phase);
        block.right = coef_at(phase + RIGHT_LEAD);
    });
    return coefs;
}

void Phaser::process(Chunk& chunk, const ParamValues& p) {
    const Chunk coefs = sweep(chunk.frames, p);
    const float feedback = MAX_FEEDBACK * p[param::phaser_fb];
    const float mix = p[param::phaser_mix];

    auto stages = stages_;
    for (std::size_t i = 0; i < chunk.frames; ++i) {
        const Frame x = frame_of(chunk, i);
        const Frame a = frame_of(coefs, i);
        // Read before the step, so the feedback is one frame late.
        const Frame memory = stages.previous.back();
        const Frame y = stages.step(x + feedback * memory, [=](std::size_t) { return a; });
        set_frame(chunk, i, (1 - mix) * x + mix * 0.5F * (x + y));
    }
    // The loop worked on a local copy; without this the chain would start the next chunk from old
    // state.
    stages_ = stages;
}

} // namespace tavrin
