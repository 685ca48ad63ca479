#pragma once

#include "dsp/core/xorshift.h"
#include "params/sections.h"
#include "params/values.h"

#include <cmath>

namespace tavrin {

/// The shape that the user draws.
struct LfoSteps {
    std::array<float, LFO_STEP_COUNT> steps{};
    bool smooth = true;
};

struct LfoState {
    explicit LfoState(std::uint32_t seed) : rng(seed), held(rng.bipolar()) {}

    void advance(float phase_step) {
        phase += phase_step;
        if (phase < 1) return;
        phase -= std::floor(phase);
        held = rng.bipolar();
    }

    void retrigger() {
        phase = 0;
        held = rng.bipolar();
    }

    Xorshift32 rng;
    float held; ///< The sample-and-hold value of this cycle.
    float phase = 0;
};

/// What the parameters make of one LFO.
struct Lfo {
    static Lfo from_params(const ParamValues& p, const LfoRows& rows, float tempo);

    /// The output, -1..1, at the state's phase.
    static float value(const LfoState& state, LfoShape shape, const LfoSteps& steps);
    float value(const LfoState& state) const { return value(state, shape, steps); }

    LfoShape shape = LfoShape::Sine;
    LfoSteps steps;
    float rate = 0;      ///< Hz
    bool retrig = false; ///< Each voice has its own, restarted with the note.
};

} // namespace tavrin
