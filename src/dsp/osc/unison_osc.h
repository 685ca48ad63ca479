#pragma once

#include "dsp/core/chunk.h"
#include "dsp/core/simd.h"
#include "dsp/core/xorshift.h"
#include "dsp/wavetable/wavetable.h"
#include "params/choices.h"

#include <bitset>

namespace tavrin {

inline constexpr std::size_t MAX_UNISON = 7;

/// Just under Nyquist, in cycles per sample.
inline constexpr float MAX_PHASE_STEP = 0.49F;

/// How the copies of an oscillator are laid out, one in each lane. The same for every voice.
struct Unison {
    static Unison layout(std::size_t count, float spread);

    std::size_t count;
    Mask in_use;
    Floats position; ///< From -1, the flattest and leftmost copy, to +1.
    Floats pan_l, pan_r;
    float gain;
};

/// The wave that an oscillator reads during one chunk.
struct OscShape {
    Waveform wave;
    float pw;
    const Wavetable* table; ///< For `Waveform::Wavetable`.
    float table_pos;
    Warp warp;
    float warp_amount;
};

struct OscOut {
    ChunkBuffer left, right, mono;
};

/// Marks frames of a chunk.
using FrameFlags = std::bitset<CHUNK_FRAMES>;

/// Up to seven detuned copies of one wave. A chunk is rendered in two steps, because hard sync
/// runs from oscillator 1 to the others while FM runs the other way: first all three `advance`,
/// with the copies in the lanes; then they `render`, with the frames in the lanes.
class UnisonOsc {
public:
    /// The phase of each copy at each frame of a chunk.
    using Path = std::array<Floats, CHUNK_FRAMES>;

    /// Random phases keep the copies from starting with a spike and a sweep.
    void reset(Xorshift32& rng, bool random);

    /// `detune` 1 spreads the copies over ±70 cents.
    void tune(const Unison& unison, float frequency, float detune, float sample_rate);

    /// Moves on by `frames`, restarting from phase 0 at the flagged ones.
    void advance(const Unison& unison, std::size_t frames, FrameFlags restarts, Path& path);

    /// The frames of a path at whose end the middle copy began a new period.
    FrameFlags wraps(const Unison& unison, const Path& path) const;

    /// `phase_offset`, if given, is the phase modulation at each frame.
    void render(const Unison& unison, const OscShape& shape, const Path& path,
                const ChunkBuffer* phase_offset, OscOut& out) const;

private:
    Floats phases_{};
    Floats incs_{};
};

} // namespace tavrin
