#pragma once

#include "dsp/core/chunk.h"
#include "dsp/core/delay_line.h"
#include "dsp/core/watched.h"
#include "dsp/fx/ramps.h"
#include "params/values.h"

#include <array>

namespace tavrin {

/// A pre-delay, four all-passes that smear each sound into many echoes, and a network of eight
/// delay lines that feed each other and so multiply the echoes into a tail.
class FdnReverb {
public:
    static constexpr std::size_t DIFFUSER_COUNT = 4;
    static constexpr std::size_t LINE_COUNT = LANES;

    explicit FdnReverb(float sample_rate);

    void process(Chunk& chunk, const ParamValues& p);

    /// As when it was made. Allocates nothing.
    void reset();

private:
    /// For each line of the network, a vector of frames.
    using Taps = std::array<Floats, LINE_COUNT>;

    void resize(float size);
    Floats diffuse(Floats x, std::size_t frames);
    Taps read_network(std::size_t frames);
    void feed_network(const Taps& taps, Floats input, float damping, std::size_t frames);

    float sample_rate_;
    DelayLine predelay_;
    std::array<DelayLine, DIFFUSER_COUNT> allpass_;
    std::array<float, DIFFUSER_COUNT> allpass_delays_{};
    std::array<DelayLine, LINE_COUNT> lines_;
    Phase mod_phase_;
    Watched<1> size_;

    // A lane for each line.
    Floats delays_ = 0;
    Floats gains_ = 0;
    Floats damp_state_ = 0;
};

} // namespace tavrin
