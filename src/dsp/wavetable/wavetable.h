#pragma once

#include "dsp/core/simd.h"

#include <algorithm>
#include <array>
#include <memory_resource>
#include <span>
#include <string>
#include <vector>

namespace tavrin {

inline constexpr std::size_t FRAME_SIZE = 2048;

/// One period of a wave.
using WaveFrame = std::array<float, FRAME_SIZE>;

/// A series of waves to morph through, each band-limited ahead of time for every octave: level l
/// holds the harmonics 1 to 1024 >> l. Immutable once built.
struct Wavetable {
    static constexpr std::size_t LEVELS = 11;

    /// A row repeats its first sample at the end, so that interpolation need not wrap.
    static constexpr std::size_t ROW_SIZE = FRAME_SIZE + 1;

    /// The wave at one level and one position between the frames.
    struct Reader {
        Floats operator()(Floats phase) const {
            const Floats x = phase * FRAME_SIZE;
            const Ints whole = truncate(x);
            const Floats fraction = x - to_floats(whole);
            std::array<std::int32_t, LANES> index;
            (whole & (FRAME_SIZE - 1)).store(index.data());

            const auto read = [&](const float* row) {
                const auto [a, b] =
                    gather_neighbours([&](std::size_t i) { return row + index[i]; });
                return a + fraction * (b - a);
            };
            const Floats below = read(lower);
            return blend > 0 ? below + blend * (read(upper) - below) : below;
        }

        const float* lower;
        const float* upper;
        float blend;
    };

    /// `pos` runs from 0, the first frame, to 1, the last.
    Reader reader(std::size_t level, float pos) const {
        const float place = std::clamp(pos, 0.0F, 1.0F) * static_cast<float>(frames - 1);
        const auto lower = static_cast<std::size_t>(place);
        const auto upper = std::min(lower + 1, frames - 1);
        return {&data[row_start(lower, level)], &data[row_start(upper, level)],
                place - static_cast<float>(lower)};
    }

    float sample(std::size_t level, float pos, float phase) const {
        return reader(level, pos)(phase)[0];
    }

    static constexpr std::size_t row_start(std::size_t frame, std::size_t level) {
        return (frame * LEVELS + level) * ROW_SIZE;
    }

    std::pmr::vector<float> data;
    std::string name;
    std::string file;       ///< The path of an imported table.
    std::size_t frames = 0; ///< At least 1.
};

/// Band-limits the frames, removes their DC and brings each to a peak of 1. No frames give one of
/// silence. Takes milliseconds: not for the audio thread.
Wavetable build_table(std::span<const WaveFrame> frames, std::string name,
                      std::pmr::memory_resource* memory = std::pmr::new_delete_resource());

} // namespace tavrin
