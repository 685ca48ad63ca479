/*
 * Draws the analyzer's smoothed and peak spectra as curves over a labelled decibel grid. The
 * section lays out the panel, then has each spectrum turned into a curve with a point for every
 * two units of width. Each point covers a span of frequency, which is converted to bin positions
 * and read as one level.
 */
#include "gui/panels/spectrum.h"

#include "gui/graphs/plot.h"
#include "gui/widgets/frames.h"

#include <fmt/format.h>

namespace tavrin::gui {
namespace {

constexpr float BOTTOM_DB = -96;
constexpr float COLUMN_WIDTH = 2;

/// Pink noise, which music resembles, then looks level.
constexpr float TILT_DB_PER_OCTAVE = 3;

/// The level of a column that spans these bins: read between two, or the loudest of several.
float level_between(const Analyzer::Spectrum& bins, float from, float to) {
    const std::size_t last_bin = bins.size() - 1;
    const auto first = saturate<std::size_t>(from);
    // A column narrower than a bin blends two neighbours: position 3.25 lies a quarter of the way
    // from bin 3 to bin 4.
    if (to - from < 1) {
        if (first > last_bin) return Analyzer::FLOOR_DB;
        return std::lerp(bins[first], bins[std::min(first + 1, last_bin)], from - std::floor(from));
    }
    // With both ends held to the last bin, the range has at least one bin even for a column beyond
    // them all.
    const std::size_t last = std::min(saturate<std::size_t>(to), last_bin);
    return std::max(Analyzer::FLOOR_DB,
                    *std::max_element(&bins[std::min(first, last)], &bins[last] + 1));
}

Curve spectrum_curve(Rect plot, const Analyzer::Spectrum& bins, float sample_rate) {
    const float bin_width = sample_rate / Analyzer::FFT_SIZE;
    Curve curve;
    const auto last_column = saturate<std::size_t>(plot.width() / COLUMN_WIDTH);
    for (std::size_t column = 0; column <= last_column; ++column) {
        const float x = COLUMN_WIDTH * static_cast<float>(column);
        const float low = frequency_at(x / plot.width());
        const float high = frequency_at((x + COLUMN_WIDTH) / plot.width());
        // The tilt is zero at 1000 Hz: a column at 2000 Hz gains 3 dB, one at 500 Hz loses 3 dB.
        const float level = level_between(bins, low / bin_width, high / bin_width) +
                            TILT_DB_PER_OCTAVE * std::log2(low / 1000);
        curve.push_back({plot.left + x, plot.y_at(std::clamp(level / BOTTOM_DB, 0.0F, 1.0F))});
    }
    return curve;
}

} // namespace

void spectrum_section(const Ui& ui, Rect rect, const Analyzer& analyzer, float sample_rate) {
    const Rect content = panel(ui, rect, "SPECTRUM ANALYZER", BLUE);
    const Rect plot = content.shrunk(6);
    well(ui, content);
    freq_grid(ui, plot);
    for (int level = -84; level < 0; level += 12) {
        const float y = plot.y_at(static_cast<float>(level) / BOTTOM_DB);
        ui.horizontal(y, plot.left, plot.right, GRID);
        ui.text({plot.right - 2, y}, RIGHT_BOTTOM, fmt::to_string(level), mono(8, TEXT_DIM));
    }

    // Kept because it is drawn twice: its fill goes under the peaks, its line over them.
    const Curve smoothed = spectrum_curve(plot, analyzer.smoothed(), sample_rate);
    fill_under(ui, smoothed, plot.bottom, BLUE, 0.35F);
    ui.stroke(spectrum_curve(plot, analyzer.peak(), sample_rate), TEXT.at(63), 1);
    glow_line(ui, smoothed, BLUE, 1.4F);
}

} // namespace tavrin::gui
