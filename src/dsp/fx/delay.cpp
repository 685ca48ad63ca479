/*
 * Reads a low-passed echo from each of two delay lines, feeds it back with the new input, and adds
 * it to the dry sound. The delay time glides towards its target across blocks, and the block
 * length is limited by the shortest delay in play.
 */
#include "dsp/fx/delay.h"

#include "dsp/core/block.h"

#include <utility>

namespace tavrin {
namespace {

constexpr float LINE_SECONDS = 2.1F;
constexpr float INITIAL_SECONDS = 0.375F;
constexpr float GLIDE_COEF = 0.0005F;

float time_ms(const ParamValues& p, float tempo) {
    if (!p.is_on(param::delay_sync)) return p[param::delay_time];
    const float beats = DIVISION_BEATS[p.index(param::delay_div)];
    // At 120 beats a minute a beat lasts 500 ms, so 0.75 beats give 375 ms. The cap keeps a slow
    // tempo from asking for more than the knob can.
    return std::min(60000 / tempo * beats, PARAMS[param::delay_time].max);
}

} // namespace

Delay::Delay(float sample_rate)
    : sample_rate_(sample_rate), left_(LINE_SECONDS * sample_rate),
      right_(LINE_SECONDS * sample_rate), smoothed_delay_{GLIDE_COEF,
                                                          INITIAL_SECONDS * sample_rate} {}

void Delay::process(Chunk& chunk, const ParamValues& p, float tempo) {
    if (const float tone = p[param::delay_tone]; tone_.changed(tone)) {
        const float coef = lowpass_coef(800 * std::pow(20.0F, tone), sample_rate_); // to 16 kHz
        tone_left_.set_coef(coef);
        tone_right_.set_coef(coef);
    }
    const float target = time_ms(p, tempo) * 0.001F * sample_rate_;
    // The flag is read and cleared in one go, so just the first chunk after a reset jumps to the
    // target.
    if (std::exchange(settle_, false)) smoothed_delay_.value = target;
    const float feedback = p[param::delay_fb];
    const float mix = p[param::delay_mix];
    const bool ping_pong = p.is_on(param::delay_ping);

    const auto echo = [&](Block& block, auto delay) {
        const Floats left = tone_left_.process(left_.read(delay), block.frames);
        const Floats right = tone_right_.process(right_.read(delay), block.frames);
        if (ping_pong) {
            // Input enters the left line alone, and the right line is fed by the left one's echo.
            // A sound is thus heard on the left after one delay, on the right after two, and on
            // the left again after three.
            left_.write(feedback * right + 0.5F * (block.left + block.right), block.frames);
            right_.write(feedback * left, block.frames);
        } else {
            left_.write(feedback * left + block.left, block.frames);
            right_.write(feedback * right + block.right, block.frames);
        }
        // The dry block is changed last, since the lines above still need it unmixed.
        block.left += mix * left;
        block.right += mix * right;
    };

    // Echoes are read before the block is written, so a block must not outrun the delay at either
    // end of the glide.
    const std::size_t stride = DelayLine::stride(std::min(smoothed_delay_.value, target));
    for_each_block(chunk, stride, [&](Block& block) {
        if (smoothed_delay_.at_rest(target))
            echo(block, smoothed_delay_.value);
        else
            echo(block, smoothed_delay_.advance(target, block.frames));
    });
}

void Delay::reset() {
    left_.reset();
    right_.reset();
    tone_left_.reset();
    tone_right_.reset();
    settle_ = true;
}

} // namespace tavrin
