#pragma once

#include "dsp/core/block.h"
#include "dsp/core/watched.h"
#include "params/values.h"

#include <array>

namespace tavrin {

/// The coefficients of a second-order section, divided by a0.
struct Biquad {
    /// The gain at `frequency`, as a factor.
    float magnitude(float frequency, float sample_rate) const;

    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

/// A low shelf, a peak and a high shelf, in series.
class Eq3 {
public:
    static constexpr std::size_t BAND_COUNT = 3;
    using Filters = std::array<Biquad, BAND_COUNT>;

    static Filters design(float low_db, float mid_frequency, float mid_db, float high_db,
                          float sample_rate);

    explicit Eq3(float sample_rate) : sample_rate_(sample_rate) {}

    void process(Chunk& chunk, const ParamValues& p);

    /// As when it was made. Allocates nothing.
    void reset() { *this = Eq3(sample_rate_); }

private:
    /// The last two frames at one point of the series.
    struct History {
        Frame last{}, before_last{};
    };

    float sample_rate_;
    Watched<4> cached_;
    Filters filters_;

    /// Before, between and after the filters. Direct form I remembers only signals, so a new
    /// design carries on from them without a click.
    std::array<History, BAND_COUNT + 1> history_;
};

} // namespace tavrin
