#pragma once

#include "dsp/filter/channel_filter.h"
#include "dsp/filter/halfband.h"
#include "params/sections.h"

namespace tavrin {

/// The settings of a `FilterStage` for one chunk.
struct StageParams {
    std::array<FilterCoefs, FILTER_COUNT>
        filters; ///< Designed for twice the rate where oversampled.
    bool filter2_on = false;
    bool parallel = false;
    Floats balance{}; ///< In parallel: 0 is filter 1 alone, 1 is filter 2 alone.
    Floats drive_gain{}, drive_out{};
    Mask drive_on{};
    Mask oversampled{}; ///< With a comb, either every lane or none.
};

/// Drive and the two filters, for both channels of eight voices.
class FilterStage {
public:
    /// As when it was made. Allocates nothing.
    void reset();

    /// Forgets the sound of one voice.
    void clear(std::size_t lane);

    /// Works in place on at most a chunk.
    void process(const StageParams& params, LaneSpan frames);

private:
    struct Memory {
        std::array<StereoFilter, FILTER_COUNT> filters;
        Halfband left, right;
    };

    void drive_and_filter(const StageParams& params, LaneSpan frames);
    void filter_in_parallel(const StageParams& params, LaneSpan frames);
    void process_oversampled(const StageParams& params, LaneSpan frames);
    void process_at_both_rates(const StageParams& params, LaneSpan frames);

    Memory memory_{};
    std::array<StereoCombRing, FILTER_COUNT> rings_;
};

} // namespace tavrin
