/*
 * Keeps a phase and an increment for each detuned copy and turns them into left, right and mono
 * sound. `tune` sets the increments, `advance` writes the phases of a chunk into a path, and
 * `wraps` and `render` read that path without changing the oscillator. Both also use the
 * increments, so `tune` must not come between them and the `advance` that made the path.
 */
#include "dsp/osc/unison_osc.h"

#include "dsp/osc/waves.h"

#include <cmath>

namespace tavrin {
namespace {

constexpr float MAX_DETUNE_CENTS = 70;

/// A table's top harmonic may lie at this fraction of the sample rate. What passes Nyquist then
/// folds back no lower than 0.42, which at the usual rates is out of hearing.
constexpr float TOP_HARMONIC_LIMIT = 0.58F;

/// The fullest level of a wavetable that keeps to that limit.
std::size_t table_level(float max_inc) {
    const float excess = max_inc * (FRAME_SIZE / 2.0F) / TOP_HARMONIC_LIMIT;
    // Each level up allows twice the increment. An excess of 3 passes 1 and 2 but not 4, and gives
    // level 2; beyond the last level the search stops there.
    std::size_t level = 0;
    while (level + 1 < Wavetable::LEVELS && excess > static_cast<float>(1 << level)) ++level;
    return level;
}

/// Sums `wave(phase, copy)` over the copies, eight frames at a time.
template <class Wave>
[[gnu::flatten]] void mix_copies(const Unison& unison, const OscShape& shape,
                                 const UnisonOsc::Path& path, const ChunkBuffer* phase_offset,
                                 OscOut& out, Wave wave) {
    for (std::size_t first = 0; first < CHUNK_FRAMES; first += LANES) {
        std::array<Floats, LANES> phases;
        // The path has a lane for each copy; from here on `phases[j]` holds eight successive
        // frames of copy j.
        transpose(&path[first], phases.data());

        if (phase_offset) {
            const Floats offset = Floats::load(&(*phase_offset)[first]);
            // The offset can push a phase out of its period, so it is wrapped before the warp and
            // the wave see it.
            for (std::size_t j = 0; j < unison.count; ++j) phases[j] = frac(offset + phases[j]);
        }
        if (shape.warp != Warp::Off) {
            for (std::size_t j = 0; j < unison.count; ++j)
                phases[j] = warp_phase(shape.warp, shape.warp_amount, phases[j]);
        }

        Floats left = 0, right = 0, mono = 0;
        for (std::size_t j = 0; j < unison.count; ++j) {
            const Floats sample = wave(phases[j], j);
            left += unison.pan_l[j] * sample;
            right += unison.pan_r[j] * sample;
            mono += sample;
        }
        (unison.gain * left).store(&out.left[first]);
        (unison.gain * right).store(&out.right[first]);
        (unison.gain * mono).store(&out.mono[first]);
    }
}

} // namespace

Unison Unison::layout(std::size_t count, float spread) {
    const Floats copy = counting_from(0);
    const auto copies = static_cast<float>(count);
    const Mask in_use = copy < copies;
    // Three copies lie at -1, 0 and 1. A single one is set to the centre, as the formula would
    // divide 0 by 0. The pans' squares add up to 1, so a copy keeps its power wherever it lies.
    const Floats position = count == 1 ? 0 : only(in_use, 2 * copy / (copies - 1) - 1);
    return {.count = count,
            .in_use = in_use,
            .position = position,
            .pan_l = sqrt((1 - position * spread) / 2),
            .pan_r = sqrt((1 + position * spread) / 2),
            .gain = 1 / std::sqrt(copies)};
}

void UnisonOsc::reset(Xorshift32& rng, bool random) {
    for (std::size_t j = 0; j < MAX_UNISON; ++j) phases_.set(j, random ? rng.unipolar() : 0);
}

void UnisonOsc::tune(const Unison& unison, float frequency, float detune, float sample_rate) {
    // The square makes the lower part of the range finer: detune 0.5 puts the outer copies at 17.5
    // cents, not 35. Lanes not in use get increment 0 and stand still.
    Floats frequencies = frequency;
    if (unison.count > 1)
        frequencies *= exp2(detune * detune * unison.position * MAX_DETUNE_CENTS / 1200);
    incs_ = only(unison.in_use, min(frequencies / sample_rate, MAX_PHASE_STEP));
}

void UnisonOsc::advance(const Unison& unison, std::size_t frames, FrameFlags restarts, Path& path) {
    Floats phases = phases_;
    const Floats incs = incs_;
    // Each step waits for the one before. Most chunks end no period, and need not wait for the
    // test.
    const bool may_wrap = (phases + CHUNK_FRAMES * incs > 0.999F).any();
    // Increments are below 1, so one subtraction is enough to wrap. The test above stops a little
    // short of 1 to leave room for rounding in the repeated sums.
    for (std::size_t i = 0; i < frames; ++i) {
        if (restarts[i]) [[unlikely]]
            phases = only(~unison.in_use, phases);
        // Stored before the step, so a restarted frame itself reads phase 0.
        path[i] = phases;
        phases += incs;
        if (may_wrap) phases = select(phases >= 1, phases - 1, phases);
    }
    // `wraps` and `render` go through the whole chunk even when fewer frames were asked for, so
    // the rest of the path must hold valid phases.
    std::fill(path.begin() + frames, path.end(), phases);
    phases_ = phases;
}

FrameFlags UnisonOsc::wraps(const Unison& unison, const Path& path) const {
    FrameFlags flags;
    // Repeats the sum that `advance` made after storing each phase. Of three copies lane 1 is the
    // middle one, in tune; of four it is lane 2, slightly sharp.
    for (std::size_t i = 0; i < CHUNK_FRAMES; ++i)
        flags[i] = (path[i] + incs_ >= 1)[unison.count / 2];
    return flags;
}

void UnisonOsc::render(const Unison& unison, const OscShape& shape, const Path& path,
                       const ChunkBuffer* phase_offset, OscOut& out) const {
    if (shape.wave == Waveform::Wavetable) {
        // The last copy in use is the sharpest. A table level that suits it suits the others too,
        // so all can share one reader.
        const float max_inc = incs_[unison.count - 1];
        const Wavetable::Reader table = shape.table->reader(table_level(max_inc), shape.table_pos);
        mix_copies(unison, shape, path, phase_offset, out,
                   [&](Floats phase, std::size_t) { return table(phase); });
    } else {
        mix_copies(unison, shape, path, phase_offset, out, [&](Floats phase, std::size_t copy) {
            return wave_sample(shape.wave, phase, incs_[copy], shape.pw);
        });
    }
}

} // namespace tavrin
