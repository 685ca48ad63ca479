#pragma once

#include "dsp/core/chunk.h"
#include "dsp/core/delay_line.h"
#include "dsp/core/first_order.h"
#include "dsp/core/watched.h"
#include "dsp/fx/ramps.h"
#include "params/values.h"

namespace tavrin {

/// Echoes that grow duller with each repeat, and may bounce between the channels.
class Delay {
public:
    explicit Delay(float sample_rate);

    void process(Chunk& chunk, const ParamValues& p, float tempo);

    /// Forgets the echoes, and the time starts at its target rather than gliding to it.
    /// Allocates nothing.
    void reset();

private:
    float sample_rate_;
    DelayLine left_, right_;
    Glide smoothed_delay_; ///< In samples. As on tape, a new time bends the pitch of the echoes.
    bool settle_ = false;  ///< The next block puts the time at its target.
    Watched<1> tone_;
    BlockLowpass tone_left_, tone_right_;
};

} // namespace tavrin
