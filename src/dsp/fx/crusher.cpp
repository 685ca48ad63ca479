/*
 * Captures a rounded frame every `hold` frames and repeats it in between, blended with the
 * untouched input.
 */
#include "dsp/fx/crusher.h"

#include <cmath>

namespace tavrin {

void Crusher::process(Chunk& chunk, const ParamValues& p) {
    // At 8 bits there are 128 steps from 0 to 1, the remaining bit being the sign.
    const float steps = std::exp2(p[param::crush_bits] - 1);
    const float hold = p[param::crush_down];
    const float mix = p[param::crush_mix];
    const auto quantise = [=](float x) { return std::round(x * steps) / steps; };

    for (std::size_t i = 0; i < chunk.frames; ++i) {
        const Frame x = frame_of(chunk, i);
        counter_ += 1;
        // With a hold of 2.5, captures come alternately 3 and 2 frames apart.
        if (counter_ >= hold) {
            counter_ -= hold; // the remainder makes a fractional hold come out right on average
            held_ = Frame{quantise(x[0]), quantise(x[1])};
        }
        set_frame(chunk, i, (1 - mix) * x + mix * held_);
    }
}

} // namespace tavrin
