#pragma once

#include "dsp/core/block.h"
#include "dsp/core/first_order.h"
#include "dsp/fx/ramps.h"
#include "params/values.h"

namespace tavrin {

/// Six swept all-passes. Added to the dry signal they cut three notches, which feedback sharpens.
class Phaser {
public:
    explicit Phaser(float sample_rate) : sample_rate_(sample_rate) {}

    void process(Chunk& chunk, const ParamValues& p);

    /// As when it was made. Allocates nothing.
    void reset() { *this = Phaser(sample_rate_); }

private:
    /// The all-passes' coefficient for every frame of both channels.
    Chunk sweep(std::size_t frames, const ParamValues& p);

    float sample_rate_;
    Phase phase_;
    AllpassChain<Frame, 6> stages_;
};

} // namespace tavrin
