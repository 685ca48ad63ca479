#pragma once

#include "dsp/core/chunk.h"
#include "dsp/core/watched.h"
#include "dsp/fx/detector.h"
#include "params/values.h"

namespace tavrin {

/// A feed-forward compressor with a soft knee. Both channels get the same gain.
class Comp {
public:
    explicit Comp(float sample_rate) : sample_rate_(sample_rate) {}

    void process(Chunk& chunk, const ParamValues& p);

    /// As when it was made. Allocates nothing.
    void reset() { *this = Comp(sample_rate_); }

    /// The gain change of the last frame, without the makeup.
    float gain_db() const { return gain_db_; }

private:
    float sample_rate_;
    Watched<2> times_;
    Detector<1> detector_;
    float gain_db_ = 0;
};

} // namespace tavrin
