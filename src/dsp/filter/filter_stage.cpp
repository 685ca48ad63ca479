/*
 * Runs eight voices at once through a saturating drive and then one or two filters, in series or
 * side by side. Each chunk is worked in place, at the plain rate, at twice the rate between the
 * half-band filters, or at both when the lanes disagree. Filter and half-band state sits in one
 * copyable struct, while the comb rings stay outside it and exist once.
 */
#include "dsp/filter/filter_stage.h"

#include "dsp/filter/response.h"

#include <algorithm>

namespace tavrin {
namespace {

using OversampledChunk = StereoLanes<2 * CHUNK_FRAMES>;

LaneSpan copy_into(OversampledChunk& buffer, LaneSpan frames) {
    std::ranges::copy(frames.left, buffer.left.begin());
    std::ranges::copy(frames.right, buffer.right.begin());
    return buffer.first(frames.size());
}

/// Replaces each sample by `mix(sample, its counterpart in other)`.
template <class Mix>
void merge(LaneSpan frames, LaneSpan other, Mix mix) {
    std::ranges::transform(frames.left, other.left, frames.left.begin(), mix);
    std::ranges::transform(frames.right, other.right, frames.right.begin(), mix);
}

void drive(const StageParams& params, std::span<Floats> samples) {
    for (Floats& x : samples)
        x = select(params.drive_on, tanh(x * params.drive_gain) * params.drive_out, x);
}

} // namespace

void FilterStage::reset() {
    memory_ = {};
    for (StereoCombRing& ring : rings_) {
        ring.left.reset();
        ring.right.reset();
    }
}

void FilterStage::clear(std::size_t lane) {
    const Mask cleared = lanes_where([&](std::size_t other) { return other == lane; });
    memory_ = select_lanes(cleared, Memory{}, memory_);
    for (StereoCombRing& ring : rings_) {
        ring.left.clear(lane);
        ring.right.clear(lane);
    }
}

void FilterStage::process(const StageParams& params, LaneSpan frames) {
    // Mixed lanes take the last path, which runs the filters twice. A comb would then write its
    // ring twice, so a chunk with a comb must have every lane oversampled or none.
    if (!params.oversampled.any()) return drive_and_filter(params, frames);
    if (!(~params.oversampled).any()) return process_oversampled(params, frames);
    process_at_both_rates(params, frames);
}

void FilterStage::drive_and_filter(const StageParams& params, LaneSpan frames) {
    if (params.drive_on.any()) {
        drive(params, frames.left);
        drive(params, frames.right);
    }
    if (params.filter2_on && params.parallel) return filter_in_parallel(params, frames);
    run_filter(memory_.filters[0], rings_[0], params.filters[0], frames);
    if (params.filter2_on) run_filter(memory_.filters[1], rings_[1], params.filters[1], frames);
}

void FilterStage::filter_in_parallel(const StageParams& params, LaneSpan frames) {
    OversampledChunk buffer;
    // The copy has to be taken before the first filter overwrites `frames`. These may already be
    // at the doubled rate, which is why the buffer holds two chunks.
    const LaneSpan second = copy_into(buffer, frames);
    run_filter(memory_.filters[0], rings_[0], params.filters[0], frames);
    run_filter(memory_.filters[1], rings_[1], params.filters[1], second);
    merge(frames, second, [&](Floats y1, Floats y2) {
        // With y1 = 0.2, y2 = 0.4 and a balance of 0.25, this gives (0.1 + 0.15) * 1.4 = 0.35.
        return (y2 * params.balance + y1 * (1 - params.balance)) * PARALLEL_GAIN;
    });
}

void FilterStage::process_oversampled(const StageParams& params, LaneSpan frames) {
    OversampledChunk buffer;
    const LaneSpan fast = buffer.first(2 * frames.size());
    memory_.left.upsample(frames.left, fast.left);
    memory_.right.upsample(frames.right, fast.right);
    drive_and_filter(params, fast);
    memory_.left.downsample(fast.left, frames.left);
    memory_.right.downsample(fast.right, frames.right);
}

/// A modulated drive can ask for oversampling in only some voices. All of them then go both ways,
/// and each keeps the output and the memory of its own.
void FilterStage::process_at_both_rates(const StageParams& params, LaneSpan frames) {
    OversampledChunk buffer;
    const LaneSpan oversampled = copy_into(buffer, frames);

    Memory other = memory_;
    process_oversampled(params, oversampled);
    // `other` now holds the state after the oversampled pass and `memory_` the state from before
    // it, so both passes start from the same point. Lanes that end up plain keep their half-band
    // histories unchanged.
    std::swap(memory_, other);
    drive_and_filter(params, frames);

    memory_ = select_lanes(params.oversampled, other, memory_);
    merge(frames, oversampled,
          [&](Floats plain, Floats fine) { return select(params.oversampled, fine, plain); });
}

} // namespace tavrin
