#include "dsp/fx/drive.h"

#include "dsp/core/block.h"

namespace tavrin {
namespace {

/// The negative half bends later and reaches further, which adds even harmonics.
inline Floats saturation(Floats v) {
    const Mask negative = v < 0;
    return select(negative, 1.1F, 1) * tanh(select(negative, 0.8F, 1) * v);
}

} // namespace

void Drive::process(Chunk& chunk, const ParamValues& p) {
    if (const float tone = p[param::dist_tone]; tone_.changed(tone)) {
        const float coef = lowpass_coef(400 * std::pow(45.0F, tone), sample_rate_); // to 18 kHz
        tone_left_.set_coef(coef);
        tone_right_.set_coef(coef);
    }
    const float drive = p[param::dist_drive];
    const float mix = p[param::dist_mix];
    const float gain = 1 + 40 * drive * drive;
    const float wet = mix / (1 + 1.5F * drive); // gives back some of the loudness gained

    for_each_block(chunk, [&](Block& block) {
        const auto distort = [&](Floats x, BlockLowpass& tone) {
            return (1 - mix) * x + wet * tone.process(saturation(gain * x), block.frames);
        };
        block.left = distort(block.left, tone_left_);
        block.right = distort(block.right, tone_right_);
    });
}

} // namespace tavrin
