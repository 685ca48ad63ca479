#pragma once

#include "dsp/core/chunk.h"
#include "dsp/core/delay_line.h"
#include "dsp/fx/ramps.h"
#include "params/values.h"

namespace tavrin {

/// Adds a copy whose delay, and so whose pitch, slowly wavers.
class Chorus {
public:
    explicit Chorus(float sample_rate);

    void process(Chunk& chunk, const ParamValues& p);

    /// As when it was made. Allocates nothing.
    void reset();

private:
    float sample_rate_;
    DelayLine left_, right_;
    Phase phase_;
};

} // namespace tavrin
