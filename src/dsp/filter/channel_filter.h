#pragma once

#include "dsp/core/lane_chunk.h"
#include "dsp/filter/filter_coefs.h"

#include <vector>

namespace tavrin {

/// What one filter remembers of one channel, for eight voices. Each family of types has its own
/// part, which stands still while another type is chosen.
struct ChannelFilter {
    std::array<Svf<Floats>, 2> svf_state; ///< The Butterworth section, then the resonant one.
    std::array<Floats, 4> ladder_state;
    std::array<Svf<Floats>, FORMANT_COUNT> formant_state;
    Floats comb_lp;
};

struct StereoFilter {
    ChannelFilter left, right;
};

/// The comb's delay lines for one channel, one for each of eight voices.
class CombRing {
public:
    void clear(std::size_t lane) { lines_[lane].fill(0); }

    /// As when it was made. Allocates nothing.
    void reset() {
        for (Line& line : lines_) line.fill(0);
        pos_ = 0;
    }

    /// The samples written `delay` and `delay + 1` steps ago, the older first.
    Neighbours read(const std::array<std::int32_t, LANES>& delay) const {
        return gather_neighbours([&](std::size_t lane) {
            return &lines_[lane][(pos_ - delay[lane] - 1) % COMB_RING_SIZE];
        });
    }

    void write(Floats samples) {
        for (std::size_t lane = 0; lane < LANES; ++lane) lines_[lane][pos_] = samples[lane];
        if (pos_ == 0)
            for (Line& line : lines_) line.back() = line.front();
        pos_ = (pos_ + 1) % COMB_RING_SIZE;
    }

private:
    /// The first sample is repeated at the end, so that two neighbours are always adjacent.
    using Line = std::array<float, COMB_RING_SIZE + 1>;

    std::vector<Line> lines_{LANES};
    std::size_t pos_ = 0;
};

struct StereoCombRing {
    CombRing left, right;
};

/// Filters the frames in place.
void run_filter(StereoFilter& filter, StereoCombRing& rings, const FilterCoefs& coefs,
                LaneSpan frames);

} // namespace tavrin
