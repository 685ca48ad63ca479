/*
 * Shows two channels of linear level and held peak as bars on one decibel scale. The zones, marks,
 * held peaks and captions all get their height from `y_of`, so the scale on the left matches the
 * bars only while both use the same top and bottom.
 */
#include "gui/graphs/level_meter.h"

#include "gui/graphs/plot.h"
#include "gui/widgets/frames.h"

#include <fmt/format.h>

namespace tavrin::gui {
namespace {

constexpr float BOTTOM_DB = -60;
constexpr float TOP_DB = 6;
constexpr float MARKS_DB[] = {0, -6, -12, -24, -36, -48};

struct Zone {
    float from_db, to_db;
    Color color;
};
constexpr Zone ZONES[] = {{BOTTOM_DB, -12, MINT}, {-12, -3, YELLOW}, {-3, TOP_DB, RED}};

// The top of the scale is fraction 0: 0 dB lies 6 / 66 = 0.09 of the way down. Values off the
// scale stick to its ends.
float y_of(Rect scale, float decibels) {
    return scale.y_at(std::clamp((TOP_DB - decibels) / (TOP_DB - BOTTOM_DB), 0.0F, 1.0F));
}

void paint_bar(const Ui& ui, Rect bar, const OutputMeter& channel) {
    const float level = to_decibels(channel.level);
    ui.fill(bar, GRID, 1);
    // A zone stops at the level: at -8 dB the mint reaches -12 and the yellow runs from there to
    // -8.
    for (const Zone& zone : ZONES)
        ui.fill(
            {bar.left, y_of(bar, std::min(level, zone.to_db)), bar.right, y_of(bar, zone.from_db)},
            zone.color, 1);
    // The 0 dB mark is left to `level_meter`, which draws it in red across both bars after they
    // are filled.
    for (const float mark : MARKS_DB)
        if (mark < 0) ui.horizontal(y_of(bar, mark), bar.left, bar.right, BLACK.at(70));
    if (const float held = to_decibels(channel.peak_hold); held > BOTTOM_DB)
        ui.horizontal(y_of(bar, held), bar.left, bar.right, TEXT, 1.5F);
}

void paint_readout(const Ui& ui, Point at, float peak_db) {
    // Silence arrives as -120, the floor of `to_decibels`, and would otherwise be printed as a
    // figure.
    if (peak_db <= BOTTOM_DB) return ui.text(at, CENTER_BOTTOM, "-inf", mono(9, TEXT_DIM));
    const Color color = peak_db > -0.5F ? RED : (peak_db > -6 ? YELLOW : TEXT_MUTED);
    ui.text(at, CENTER_BOTTOM, fmt::format("{:.1f}", peak_db), mono(9, color));
}

} // namespace

void level_meter(const Ui& ui, Rect rect, std::span<const OutputMeter, 2> channels) {
    const Rect bars{rect.left + 17, rect.top + 5, rect.right - 4, rect.bottom - 16};
    well(ui, rect);
    for (const float mark : MARKS_DB) {
        const float y = y_of(bars, mark);
        ui.horizontal(y, rect.left + 14, rect.left + 16, TEXT_DIM);
        ui.text({rect.left + 13, y}, RIGHT, fmt::format("{:.0f}", std::abs(mark)),
                mono(7.5F, mark == 0 ? RED.at(229) : TEXT_DIM));
    }
    for (std::size_t i = 0; i < channels.size(); ++i)
        paint_bar(ui, bars.column(i, channels.size(), 3), channels[i]);
    ui.horizontal(y_of(bars, 0), bars.left, bars.right, RED.at(153));
    paint_readout(ui, {rect.center().x + 4.25F, rect.bottom - 3},
                  to_decibels(std::max(channels[0].peak_hold, channels[1].peak_hold)));
}

} // namespace tavrin::gui
