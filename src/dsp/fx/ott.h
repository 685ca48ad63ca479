#pragma once

#include "dsp/core/block.h"
#include "dsp/core/svf.h"
#include "dsp/core/watched.h"
#include "dsp/fx/detector.h"
#include "params/sections.h"
#include "params/values.h"

#include <array>

namespace tavrin {

/// A three-band compressor that pushes loud bands down and pulls quiet ones up.
class Ott {
public:
    explicit Ott(float sample_rate);

    void process(Chunk& chunk, const ParamValues& p);

    /// As when it was made. Allocates nothing.
    void reset() { *this = Ott(sample_rate_); }

    /// The gains of the last frame in dB: low, mid, high.
    const std::array<float, OTT_BAND_COUNT>& band_gain() const { return band_gain_; }

private:
    /// Splits a signal at 24 dB an octave, with two Butterworth sections in series on each side.
    /// The first is the same for both sides.
    struct Crossover {
        struct Out {
            Frame low, high;
        };

        Crossover(float frequency, float sample_rate);
        Out step(Frame x);

        SvfCoefs<Frame> coefs;
        Svf<Frame> first, second_low, second_high;
    };

    std::array<Chunk, OTT_BAND_COUNT> split(const Chunk& chunk);

    float sample_rate_;
    Crossover crossover_lo_, crossover_hi_;
    Watched<1> time_;
    Detector<OTT_BAND_COUNT> detector_;
    std::array<float, OTT_BAND_COUNT> band_gain_{};
};

} // namespace tavrin
