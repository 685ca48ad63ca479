/*
 * Moves each value a fixed share of its remaining way towards its target, once per chunk.
 * `set_targets` wakes the glide, and `step` skips the rows once a pass has changed nothing.
 */
#include "dsp/engine/smoothed_params.h"

#include "dsp/core/chunk.h"

#include <cmath>
#include <utility>

namespace tavrin {
namespace {

constexpr float SMOOTHING_SECONDS = 0.012F;

} // namespace

SmoothedParams::SmoothedParams(const ParamValues& initial, float sample_rate) {
    // One step covers a whole chunk, so the share depends on the chunk's length in seconds. After
    // 12 ms about 63% of the way is done at any sample rate.
    const float smooth_coef =
        1 - std::exp(-float{CHUNK_FRAMES} / (SMOOTHING_SECONDS * sample_rate));
    for (const ParamInfo& info : PARAMS) coefs_[info.row] = info.stepped() ? 1 : smooth_coef;
    reset(initial);
}

void SmoothedParams::reset(const ParamValues& now) {
    values_ = targets_ = now;
    first_block_ = moving_ = true;
}

void SmoothedParams::set_targets(const ParamValues& targets) {
    // Or-ed, so that repeating the same targets does not halt a glide under way.
    moving_ |= targets != targets_;
    targets_ = targets;
}

bool SmoothedParams::step() {
    if (std::exchange(first_block_, false)) {
        values_ = targets_;
    } else if (moving_) {
        // A glide ends by itself, when its steps become too small for a float to show.
        int moved = 0;
        for (std::size_t row = 0; row < PARAM_COUNT; ++row) {
            const float next = values_[row] + (targets_[row] - values_[row]) * coefs_[row];
            moved += next != values_[row] ? 1 : 0;
            values_[row] = next;
        }
        moving_ = moved > 0;
    }
    return moving_;
}

} // namespace tavrin
