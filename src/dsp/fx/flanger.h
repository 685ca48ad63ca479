#pragma once

#include "dsp/core/chunk.h"
#include "dsp/core/delay_line.h"
#include "dsp/fx/ramps.h"
#include "params/values.h"

namespace tavrin {

/// A comb filter whose short delay is swept.
class Flanger {
public:
    explicit Flanger(float sample_rate);

    void process(Chunk& chunk, const ParamValues& p);

    /// As when it was made. Allocates nothing.
    void reset();

private:
    float sample_rate_;
    DelayLine left_, right_;
    Phase phase_;
};

} // namespace tavrin
