#pragma once

#include "dsp/banks/sample_bank.h"
#include "dsp/core/chunk.h"

namespace tavrin {

/// Reads a region's sample at any speed, through a cubic Hermite curve, and goes round its loop.
class Playhead {
public:
    Playhead() = default;

    /// The sample must outlive the playhead.
    Playhead(const Sample& sample, const SampleRegion& region);

    /// In frames of the sample for each frame of output; not negative, and not NaN.
    void set_step(double step);

    /// Fills `out` with the next frames, in 16-bit units. `out.frames` falls short of `frames`
    /// when the sample ends.
    void read(std::size_t frames, Chunk& out);

private:
    void read_near_an_edge(std::size_t frames, Chunk& out);

    const std::int16_t* data_ = nullptr;
    double pos_ = 0;
    double step_ = 0;
    double end_ = 0;         ///< Where the loop wraps, or else where the sound stops.
    double loop_length_ = 0; ///< 0 without a loop.
    double clear_until_ = 0; ///< Before this there is no wrap, and two more frames always follow.
    std::ptrdiff_t last_frame_ = 0;
};

} // namespace tavrin
