/*
 * Gives an LFO's settings and its output for a phase counted in cycles. The state holds the phase
 * and the random value, so `value` changes nothing and can be called repeatedly.
 */
#include "dsp/env/lfo.h"

#include "dsp/osc/waves.h"

namespace tavrin {
namespace {

float drawn_value(const LfoSteps& drawn, float phase) {
    // Phase 1 would index one past the last step.
    const float place = std::clamp(phase, 0.0F, 0.99999F) * LFO_STEP_COUNT;
    if (!drawn.smooth) return drawn.steps[static_cast<std::size_t>(place)];

    // A cosine glide from the centre of one step to the centre of the next.
    const float centred = place + 0.5F;
    const auto next = static_cast<std::size_t>(centred);
    // At phase 0, `centred` is 0.5 and `next` 0, so the result is halfway between the last step
    // and the first, and the cycle joins up. Adding the count keeps the unsigned index from going
    // below zero.
    const float from = drawn.steps[(next + LFO_STEP_COUNT - 1) % LFO_STEP_COUNT];
    const float to = drawn.steps[next % LFO_STEP_COUNT];
    const float progress = centred - static_cast<float>(next);
    return from + (to - from) * (1 - std::cos(PI * progress)) / 2;
}

} // namespace

Lfo Lfo::from_params(const ParamValues& p, const LfoRows& rows, float tempo) {
    // Synced, 120 beats a minute are 2 a second, so a division of half a beat gives 4 Hz.
    Lfo lfo{.shape = p.choice<LfoShape>(rows.shape),
            .steps = {.smooth = p.is_on(rows.smooth)},
            .rate =
                p.is_on(rows.sync) ? tempo / 60 / DIVISION_BEATS[p.index(rows.div)] : p[rows.rate],
            .retrig = p.is_on(rows.retrig)};
    // Relies on the step rows lying next to each other, in order.
    std::copy_n(&p[rows.steps.front()], LFO_STEP_COUNT, lfo.steps.steps.begin());
    return lfo;
}

float Lfo::value(const LfoState& state, LfoShape shape, const LfoSteps& steps) {
    switch (shape) {
    case LfoShape::Sine: return sin_turns(state.phase)[0];
    case LfoShape::Tri: return triangle(state.phase)[0];
    case LfoShape::Saw: return 1 - 2 * state.phase;
    case LfoShape::Square: return state.phase < 0.5F ? 1 : -1;
    case LfoShape::SampleHold: return state.held;
    default: return drawn_value(steps, state.phase);
    }
}

} // namespace tavrin
