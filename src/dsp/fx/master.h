#pragma once

#include "dsp/core/chunk.h"
#include "dsp/core/watched.h"
#include "dsp/fx/ramps.h"
#include "params/values.h"

namespace tavrin {

/// The volume, and a soft clip that keeps the output within ±1. A sample that is not a finite
/// number comes out as silence.
class Master {
public:
    void process(Chunk& chunk, const ParamValues& p);

private:
    Watched<1> volume_;
    float target_ = 0;
    Glide master_gain_{.coef = 0.002F, .value = 0}; ///< From 0, so that a new engine fades in.
};

} // namespace tavrin
