#include "dsp/fx/drive.h"

#include "dsp/core/block.h"

namespace tavrin {
namespace {

/// Drive raises the gain into the curve up to 41 times, or 32 dB, with the square of the knob.
constexpr float EXTRA_GAIN = 40;
/// The wet signal is lowered as the drive rises, which gives back some of the loudness gained.
constexpr float LOUDNESS_GIVEN_BACK = 1.5F;
/// Tone sets the low-pass from 400 Hz to 18 kHz.
constexpr float DARKEST_TONE_HZ = 400;
constexpr float TONE_RATIO = 45;

/// The negative half bends later and reaches further, which adds even harmonics.
constexpr float NEGATIVE_BEND = 0.8F;
constexpr float NEGATIVE_REACH = 1.1F;

inline Floats saturation(Floats v) {
    const Mask negative = v < 0;
    return select(negative, NEGATIVE_REACH, 1) * tanh(select(negative, NEGATIVE_BEND, 1) * v);
}

} // namespace

void Drive::process(Chunk& chunk, const ParamValues& p) {
    if (const float tone = p[param::dist_tone]; tone_.changed(tone)) {
        const float coef = lowpass_coef(DARKEST_TONE_HZ * std::pow(TONE_RATIO, tone), sample_rate_);
        tone_left_.set_coef(coef);
        tone_right_.set_coef(coef);
    }
    const float drive = p[param::dist_drive];
    const float mix = p[param::dist_mix];
    const float gain = 1 + EXTRA_GAIN * drive * drive;
    const float wet = mix / (1 + LOUDNESS_GIVEN_BACK * drive);

    for_each_block(chunk, [&](Block& block) {
        const auto distort = [&](Floats x, BlockLowpass& tone) {
            return (1 - mix) * x + wet * tone.process(saturation(gain * x), block.frames);
        };
        block.left = distort(block.left, tone_left_);
        block.right = distort(block.right, tone_right_);
    });
}

} // namespace tavrin
