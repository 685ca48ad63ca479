#pragma once

#include "formats/smf.h"

#include <cstdint>
#include <vector>

namespace tavrin {

/// Turns the ticks of a file into seconds, by the tempo changes of all its tracks.
class TempoMap {
public:
    explicit TempoMap(const Smf& smf);

    double seconds(std::uint64_t tick) const;

    /// The tempo that the file starts in.
    float opening_bpm() const { return opening_bpm_; }

private:
    /// A stretch of one tempo.
    struct Segment {
        std::uint64_t start_tick;
        double start_seconds;
        double seconds_per_tick;
    };

    std::vector<Segment> segments_; ///< In order, the first from tick 0.
    float opening_bpm_ = 0;
};

} // namespace tavrin
