#include "dsp/wavetable/wavetable.h"

#include <kissfft/kissfft.hh>

#include <cmath>

namespace tavrin {
namespace {

using Complex = std::complex<float>;
using Bins = std::array<Complex, FRAME_SIZE>;

constexpr float SILENT_PEAK = 1e-9F;

/// Level 0 stops short of the Nyquist bin. One level past the last has no harmonics.
constexpr std::size_t highest_harmonic(std::size_t level) {
    return std::min((FRAME_SIZE / 2) >> level, FRAME_SIZE / 2 - 1);
}

class BandLimiter {
public:
    void analyse(const WaveFrame& frame) {
        std::ranges::copy(frame, wave_.begin());
        forward_.transform(wave_.data(), spectrum_.data());
    }

    /// Each level is real, so one complex transform makes two: `level` in the real parts and the
    /// next in the imaginary parts.
    const Bins& level_pair(std::size_t level) {
        kept_.fill(0);
        keep(highest_harmonic(level), 1);
        keep(highest_harmonic(level + 1), Complex(0, 1));
        inverse_.transform(kept_.data(), wave_.data());
        return wave_;
    }

private:
    void keep(std::size_t harmonics, Complex factor) {
        for (std::size_t k = 1; k <= harmonics; ++k) {
            kept_[k] += factor * spectrum_[k];
            kept_[FRAME_SIZE - k] += factor * spectrum_[FRAME_SIZE - k];
        }
    }

    kissfft<float> forward_{FRAME_SIZE, false};
    kissfft<float> inverse_{FRAME_SIZE, true};
    Bins wave_, spectrum_, kept_;
};

void write_levels(BandLimiter& limiter, std::span<float> rows) {
    for (std::size_t level = 0; level < Wavetable::LEVELS; level += 2) {
        const Bins& pair = limiter.level_pair(level);
        const std::size_t row = level * Wavetable::ROW_SIZE;
        for (std::size_t i = 0; i < Wavetable::ROW_SIZE; ++i) {
            rows[row + i] = pair[i % FRAME_SIZE].real();
            if (level + 1 < Wavetable::LEVELS)
                rows[row + Wavetable::ROW_SIZE + i] = pair[i % FRAME_SIZE].imag();
        }
    }
}

/// All levels share the scale of level 0, so that a note keeps its loudness across octaves.
void normalise(std::span<float> rows) {
    float peak = 0;
    for (const float sample : rows.first(FRAME_SIZE)) peak = std::max(peak, std::abs(sample));

    // Absurdly large input overflows the transform; such a frame is silent too.
    const bool finite = std::ranges::all_of(rows, [](float x) { return std::isfinite(x); });
    const float scale = 1 / peak;
    for (float& sample : rows) sample = finite && peak > SILENT_PEAK ? sample * scale : 0;
}

} // namespace

Wavetable build_table(std::span<const WaveFrame> frames, std::string name,
                      std::pmr::memory_resource* memory) {
    Wavetable table{.data = std::pmr::vector<float>(memory),
                    .name = std::move(name),
                    .frames = std::max<std::size_t>(frames.size(), 1)};
    table.data.resize(Wavetable::row_start(table.frames, 0));

    BandLimiter limiter;
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        const auto rows =
            std::span(table.data)
                .subspan(Wavetable::row_start(frame, 0), Wavetable::LEVELS * Wavetable::ROW_SIZE);
        limiter.analyse(frames[frame]);
        write_levels(limiter, rows);
        normalise(rows);
    }
    return table;
}

} // namespace tavrin
