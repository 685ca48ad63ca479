#pragma once

#include "dsp/core/chunk.h"
#include "dsp/core/first_order.h"
#include "dsp/core/watched.h"
#include "params/values.h"

namespace tavrin {

/// Asymmetric saturation, followed by a low-pass that takes the edge off.
class Drive {
public:
    explicit Drive(float sample_rate) : sample_rate_(sample_rate) {}

    void process(Chunk& chunk, const ParamValues& p);

    /// As when it was made. Allocates nothing.
    void reset() { *this = Drive(sample_rate_); }

private:
    float sample_rate_;
    Watched<1> tone_;
    BlockLowpass tone_left_, tone_right_;
};

} // namespace tavrin
