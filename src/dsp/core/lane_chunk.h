#pragma once

#include "dsp/core/chunk.h"
#include "dsp/core/simd.h"

#include <bit>
#include <span>

// Eight voices are filtered side by side: one vector for each frame, one lane for each voice.

namespace tavrin {

/// One channel of a chunk, for eight voices.
using LaneBuffer = std::array<Floats, CHUNK_FRAMES>;

/// Both channels of a stretch of frames, for eight voices.
struct LaneSpan {
    std::size_t size() const { return left.size(); }

    std::span<Floats> left, right;
};

template <std::size_t Frames>
struct StereoLanes {
    LaneSpan first(std::size_t frames) { return {{left.data(), frames}, {right.data(), frames}}; }

    std::array<Floats, Frames> left, right;
};

using LaneChunk = StereoLanes<CHUNK_FRAMES>;

/// `select` for a whole record that consists of nothing but `Floats`.
template <class Record>
Record select_lanes(Mask mask, const Record& a, const Record& b) {
    using Fields = std::array<Floats, sizeof(Record) / sizeof(Floats)>;
    auto chosen = std::bit_cast<Fields>(a);
    const auto other = std::bit_cast<Fields>(b);
    for (std::size_t i = 0; i < chosen.size(); ++i) chosen[i] = select(mask, chosen[i], other[i]);
    return std::bit_cast<Record>(chosen);
}

} // namespace tavrin
