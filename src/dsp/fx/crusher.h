#pragma once

#include "dsp/core/block.h"
#include "params/values.h"

namespace tavrin {

/// Lowers the sample rate by holding frames, and the resolution by rounding them.
class Crusher {
public:
    void process(Chunk& chunk, const ParamValues& p);

    /// As when it was made. Allocates nothing.
    void reset() { *this = Crusher(); }

private:
    Frame held_{};
    float counter_ = 0;
};

} // namespace tavrin
