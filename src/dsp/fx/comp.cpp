/*
 * Measures the louder channel in decibels, smooths that level, and turns its excess over the
 * threshold into one gain for both channels. The envelope carries over from block to block, so
 * blocks must be followed in order.
 */
#include "dsp/fx/comp.h"

#include "dsp/core/block.h"

namespace tavrin {
namespace {

constexpr float HALF_KNEE_DB = 3;

/// How far a level counts as over the threshold: a parabola joins "not at all" to "fully".
inline Floats soft_knee(Floats over) {
    const Floats into_knee = max(over + HALF_KNEE_DB, 0);
    // At the threshold itself this gives 9 / 12 = 0.75 dB. At 3 dB over it gives 36 / 12 = 3, so
    // it meets the straight line without a step.
    return select(over >= HALF_KNEE_DB, over, into_knee * into_knee / (4 * HALF_KNEE_DB));
}

} // namespace

void Comp::process(Chunk& chunk, const ParamValues& p) {
    if (times_.changed(p[param::comp_attack], p[param::comp_release]))
        detector_.set_times(p[param::comp_attack], p[param::comp_release], sample_rate_);
    const float threshold = p[param::comp_thresh];
    // A ratio of 4 gives 0.75, so a level 10 dB over is turned down by 7.5 dB.
    const float slope = 1 - 1 / p[param::comp_ratio];
    const float makeup = p[param::comp_makeup];

    for_each_block(chunk, [&](Block& block) {
        const Floats level = level_db(block.left, block.right);
        const Floats envelope = detector_.follow({level}, block.frames)[0];
        const Floats change = 0 - slope * soft_knee(envelope - threshold);
        const Floats gain = db_to_gain(makeup + change);
        block.left *= gain;
        block.right *= gain;
        gain_db_ = change[block.frames - 1];
    });
}

} // namespace tavrin
