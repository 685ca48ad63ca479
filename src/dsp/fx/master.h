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

    /// The volume does not fade in again: the next block starts at it.
    void reset() { settle_ = true; }

private:
    Watched<1> volume_;
    float target_ = 0;
    Glide master_gain_{.coef = 0.002F, .value = 0}; ///< From 0, so that a new engine fades in.
    bool settle_ = false;                           ///< The next block puts the gain at its target.
};

} // namespace tavrin
