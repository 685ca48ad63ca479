#pragma once

#include <imgui.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>
#include <utility>

// A command's indices, eight at a time, as the check at the door and the fingerprint read them.

namespace tavrin::window {

using EightIndices = ImDrawIdx __attribute__((vector_size(8 * sizeof(ImDrawIdx))));
inline constexpr unsigned EIGHT = 8;

inline EightIndices eight_at(const ImDrawIdx* indices) {
    EightIndices eight{};
    std::memcpy(&eight, indices, sizeof eight);
    return eight;
}

namespace detail {

/// Eight indices as signed numbers, which compare as they did when their top bits are flipped.
/// The processors' baseline has instructions for the lowest and the highest of those only.
using EightSigned =
    std::make_signed_t<ImDrawIdx> __attribute__((vector_size(sizeof(EightIndices))));
inline constexpr ImDrawIdx TOP_BIT = ImDrawIdx{1} << (8 * sizeof(ImDrawIdx) - 1);

inline EightSigned flipped(EightIndices eight) {
    return std::bit_cast<EightSigned>(eight ^ TOP_BIT);
}

inline ImDrawIdx unflipped(std::make_signed_t<ImDrawIdx> index) {
    return static_cast<ImDrawIdx>(static_cast<ImDrawIdx>(index) ^ TOP_BIT);
}

} // namespace detail

/// The lowest and the highest of some indices, of which there is at least one.
inline std::pair<ImDrawIdx, ImDrawIdx> index_range(const ImDrawIdx* indices, unsigned count) {
    using namespace detail;
    ImDrawIdx lowest = indices[0];
    ImDrawIdx highest = indices[0];
    unsigned at = 0;
    if (count >= EIGHT) {
        EightSigned low = flipped(eight_at(indices));
        EightSigned high = low;
        for (at = EIGHT; at + EIGHT <= count; at += EIGHT) {
            const EightSigned next = flipped(eight_at(indices + at));
            low = next < low ? next : low;
            high = next > high ? next : high;
        }
        for (unsigned lane = 0; lane < EIGHT; ++lane) {
            lowest = std::min(lowest, unflipped(low[lane]));
            highest = std::max(highest, unflipped(high[lane]));
        }
    }
    for (; at < count; ++at) {
        lowest = std::min(lowest, indices[at]);
        highest = std::max(highest, indices[at]);
    }
    return {lowest, highest};
}

} // namespace tavrin::window
