#pragma once

#include <array>
#include <cstddef>

namespace tavrin {

/// The control rate: parameters, LFOs, glide and filter designs change once in this many frames.
inline constexpr std::size_t CHUNK_FRAMES = 16;

/// One channel of a chunk.
struct alignas(32) ChunkBuffer : std::array<float, CHUNK_FRAMES> {};

/// The stereo audio of one control period. A short chunk still has whole buffers, so that vector
/// code may work on all of them: what lies beyond `frames` means nothing, but stays finite.
struct Chunk {
    ChunkBuffer left{};
    ChunkBuffer right{};
    std::size_t frames = CHUNK_FRAMES;
};

} // namespace tavrin
