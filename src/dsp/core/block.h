#pragma once

#include "dsp/core/chunk.h"
#include "dsp/core/simd.h"

#include <algorithm>

// Two ways for a unit to walk through a chunk: a vector of frames at a time where the frames do
// not depend on each other, and both channels of one frame at a time where they do.

namespace tavrin {

/// Consecutive frames, one in each lane. Lanes from `frames` on mean nothing, but stay finite.
struct Block {
    Floats left, right;
    std::size_t frames;
};

/// Lets `process(Block&)` rewrite the chunk, eight frames at a time.
template <class Process>
[[gnu::flatten]] inline void for_each_block(Chunk& chunk, const Process& process) {
    for (std::size_t at = 0; at < chunk.frames; at += LANES) {
        Block block{Floats::load(&chunk.left[at]), Floats::load(&chunk.right[at]),
                    std::min(LANES, chunk.frames - at)};
        process(block);
        block.left.store(&chunk.left[at]);
        block.right.store(&chunk.right[at]);
    }
}

/// The same, `stride` (1 to 8) frames at a time: a feedback loop can only be run in pieces that
/// are no longer than its delay.
template <class Process>
[[gnu::flatten]] inline void for_each_block(Chunk& chunk, std::size_t stride,
                                            const Process& process) {
    // Such blocks overlap and overhang the chunk, so they go from one roomier copy to another.
    struct {
        float left[CHUNK_FRAMES + LANES], right[CHUNK_FRAMES + LANES];
    } in{}, out{};
    for (std::size_t at = 0; at < CHUNK_FRAMES; at += LANES) {
        Floats::load(&chunk.left[at]).store(&in.left[at]);
        Floats::load(&chunk.right[at]).store(&in.right[at]);
    }
    for (std::size_t at = 0; at < chunk.frames; at += stride) {
        Block block{Floats::load(&in.left[at]), Floats::load(&in.right[at]),
                    std::min(stride, chunk.frames - at)};
        process(block);
        block.left.store(&out.left[at]);
        block.right.store(&out.right[at]);
    }
    for (std::size_t at = 0; at < CHUNK_FRAMES; at += LANES) {
        Floats::load(&out.left[at]).store(&chunk.left[at]);
        Floats::load(&out.right[at]).store(&chunk.right[at]);
    }
}

/// Left and right, with the operators of one number.
using Frame [[gnu::vector_size(2 * sizeof(float))]] = float;

constexpr Frame both(float value) {
    return Frame{value, value};
}

inline Frame frame_of(const Chunk& chunk, std::size_t i) {
    return Frame{chunk.left[i], chunk.right[i]};
}

inline void set_frame(Chunk& chunk, std::size_t i, Frame frame) {
    chunk.left[i] = frame[0];
    chunk.right[i] = frame[1];
}

} // namespace tavrin
