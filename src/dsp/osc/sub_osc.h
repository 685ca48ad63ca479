#pragma once

#include "dsp/core/lane_chunk.h"
#include "dsp/osc/waves.h"

namespace tavrin {

/// The sub oscillators of eight voices.
class SubOsc {
public:
    void reset(std::size_t lane) { phase_.set(lane, 0); }

    /// Adds the wave to both channels. The phase moves on even where the level is 0.
    void render(SubWave wave, Floats inc, Floats level, LaneSpan frames) {
        const bool heard = (level > 0).any();
        Floats phase = phase_;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (heard) {
                const Floats sample =
                    wave == SubWave::Sine ? sin_turns(phase) : pulse(phase, inc, 0.5F);
                frames.left[i] += sample * level;
                frames.right[i] += sample * level;
            }
            phase += inc;
            phase = select(phase > 1, phase - 1, phase);
        }
        phase_ = phase;
    }

private:
    Floats phase_{};
};

} // namespace tavrin
