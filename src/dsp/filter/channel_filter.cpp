#include "dsp/filter/channel_filter.h"

namespace tavrin {
namespace {

constexpr float COMB_DAMP = 0.15F;
constexpr float COMB_LIMIT = 4;

/// Runs `step(state, input)` over both channels. Every filter spends most of its time waiting for
/// its own last result, so the two channels take turns, with their states held in registers.
template <class State, class Step>
void run(State& left_state, State& right_state, LaneSpan frames, Step step) {
    State left = left_state, right = right_state;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames.left[i] = step(left, frames.left[i]);
        frames.right[i] = step(right, frames.right[i]);
    }
    left_state = left;
    right_state = right;
}

void run_state_variable(StereoFilter& filter, const FilterCoefs& c, LaneSpan frames) {
    const auto run_with = [&](auto step) {
        run(filter.left.svf_state, filter.right.svf_state, frames, step);
    };
    switch (c.kind) {
    case FilterType::Lp24:
        return run_with(
            [&](auto& s, Floats x) { return s[1].step(c.svf, s[0].step(c.bw, x).low).low; });
    case FilterType::Lp12:
        return run_with([&](auto& s, Floats x) { return s[1].step(c.svf, x).low; });
    case FilterType::Bp12:
        return run_with([&](auto& s, Floats x) { return c.svf.k * s[1].step(c.svf, x).band; });
    case FilterType::Hp12:
        return run_with([&](auto& s, Floats x) { return s[1].step(c.svf, x).high; });
    default:
        return run_with([&](auto& s, Floats x) { return x - c.svf.k * s[1].step(c.svf, x).band; });
    }
}

/// Four one-pole stages in a feedback loop. The loop is solved as if it were linear, and only then
/// is the input saturated, which needs no iteration.
void run_ladder(StereoFilter& filter, const FilterCoefs& c, LaneSpan frames) {
    const Floats g = c.ladder_g, g2 = g * g, g3 = g2 * g, g4 = g2 * g2;
    const std::array weight{g3 * (1 - g), g2 * (1 - g), g * (1 - g), 1 - g};
    const Floats feedback = c.ladder_res / (1 + g4 * c.ladder_res);
    const Floats makeup = ladder_makeup(c.ladder_res);

    run(filter.left.ladder_state, filter.right.ladder_state, frames, [&](auto& s, Floats x) {
        const Floats open_loop =
            g4 * x + weight[0] * s[0] + weight[1] * s[1] + weight[2] * s[2] + weight[3] * s[3];
        Floats y = tanh(x - feedback * open_loop);
        for (Floats& stage : s) {
            const Floats v = (y - stage) * g;
            y = stage + v;
            stage = y + v;
        }
        return y * makeup;
    });
}

/// A delay of one period of the cutoff, fed back through a gentle low-pass.
void run_comb(Floats& lp, CombRing& ring, const FilterCoefs& c, std::span<Floats> samples) {
    std::array<std::int32_t, LANES> delay;
    truncate(c.comb_delay).store(delay.data());
    const Floats fraction = frac(c.comb_delay);
    const Floats makeup = comb_makeup(c.comb_fb);

    for (Floats& sample : samples) {
        const auto [older, newer] = ring.read(delay);
        const Floats tap = (1 - fraction) * newer + fraction * older;
        lp += (1 - COMB_DAMP) * (tap - lp);
        const Floats y = clamp(sample + lp * c.comb_fb, -COMB_LIMIT, COMB_LIMIT);
        ring.write(y);
        sample = y * makeup;
    }
}

void run_formant(StereoFilter& filter, const FilterCoefs& c, LaneSpan frames) {
    const Floats gain = FORMANT_GAIN * c.bands[0].k; // k * band peaks at 1
    run(filter.left.formant_state, filter.right.formant_state, frames, [&](auto& s, Floats x) {
        const auto band = [&](std::size_t j) {
            return FORMANT_WEIGHTS[j] * s[j].step(c.bands[j], x).band;
        };
        return gain * (band(0) + band(1) + band(2));
    });
}

} // namespace

void run_filter(StereoFilter& filter, StereoCombRing& rings, const FilterCoefs& coefs,
                LaneSpan frames) {
    switch (coefs.kind) {
    case FilterType::Ladder: return run_ladder(filter, coefs, frames);
    case FilterType::CombPlus:
    case FilterType::CombMinus:
        run_comb(filter.left.comb_lp, rings.left, coefs, frames.left);
        return run_comb(filter.right.comb_lp, rings.right, coefs, frames.right);
    case FilterType::Formant: return run_formant(filter, coefs, frames);
    default: return run_state_variable(filter, coefs, frames);
    }
}

} // namespace tavrin
