#pragma once

#include "dsp/core/simd.h"

// Control values that move a little in every frame. They are stepped frame by frame, not in closed
// form, so that where they have got to does not depend on how the host cuts its blocks.

namespace tavrin {

/// Steps `value` through `frames` frames, and gives what it was after each.
template <class Step>
inline Floats trace(float& value, std::size_t frames, Step step) {
    float now = value;
    const Floats values = Floats::generate([&](std::size_t i) {
        if (i < frames) now = step(now);
        return now;
    });
    value = now;
    return values;
}

/// The phase of an effect's own LFO, in turns.
struct Phase {
    Floats advance(float increment, std::size_t frames) {
        // Most blocks are nowhere near the end of the cycle, and need not look for it.
        if (frames == LANES && value + 2 * LANES * increment < 1)
            return trace(value, LANES, [=](float phase) { return phase + increment; });
        return trace(value, frames, [=](float phase) {
            phase += increment;
            return phase < 1 ? phase : phase - 1;
        });
    }

    float value = 0;
};

/// A value that covers the share `coef` of the way to its target in every frame.
struct Glide {
    /// True once a step is too small to change the value.
    bool at_rest(float target) const { return step(value, target) == value; }

    Floats advance(float target, std::size_t frames) {
        if (at_rest(target)) return value;
        return trace(value, frames, [&](float now) { return step(now, target); });
    }

    float step(float from, float target) const { return from + (target - from) * coef; }

    float coef;
    float value;
};

} // namespace tavrin
