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

    /// Forgets the sound, as if just made. Allocates nothing.
    void clear();

private:
    float sample_rate_;
    DelayLine left_, right_;
    Phase phase_;
};

} // namespace tavrin
