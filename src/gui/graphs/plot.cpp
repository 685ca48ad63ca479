/*
 * Stateless helpers that give the graphs a common look and common scales. `frequency_at` and
 * `position_of` undo each other for positions from 0 to 1, so curves and grid lines meet on the
 * same axis.
 */
#include "gui/graphs/plot.h"

#include "params/limits.h"

namespace tavrin::gui {

void fill_under(const Painter& painter, const Curve& curve, float baseline, Color color,
                float opacity) {
    painter.gradient(curve, baseline, alpha(color, opacity));
}

void glow_line(const Painter& painter, const Curve& curve, Color color, float width) {
    // From the widest and faintest to the solid line: a width of 1.6 gets halos of 6.4 and 3.52.
    painter.stroke(curve,
                   {{color.at(17), width * 4}, {color.at(40), width * 2.2F}, {color, width}});
}

void grid(const Painter& painter, Rect rect, std::size_t columns, std::size_t rows) {
    // Starts at 1 because the outer edges are not drawn: 4 columns need 3 lines.
    for (std::size_t k = 1; k < columns; ++k)
        painter.vertical(rect.x_at(ratio(k, columns)), rect.top, rect.bottom, GRID);
    for (std::size_t k = 1; k < rows; ++k)
        painter.horizontal(rect.y_at(ratio(k, rows)), rect.left, rect.right, GRID);
}

void marker(const Painter& painter, Point at, float radius, Color halo, float halo_radius) {
    painter.disc(at, halo_radius, halo);
    painter.disc(at, radius, WHITE);
}

float frequency_at(float position) {
    return LOWEST_CUTOFF * std::exp2(CUTOFF_OCTAVES * std::clamp(position, 0.0F, 1.0F));
}

float position_of(float frequency) {
    // Not clamped, unlike its inverse: a frequency below the lowest cutoff gives a negative
    // position. It must be above 0 for the logarithm.
    return std::log2(frequency / LOWEST_CUTOFF) / CUTOFF_OCTAVES;
}

void freq_grid(const Painter& painter, Rect rect) {
    struct Line {
        std::string_view label;
        float frequency;
        Color color = GRID;
    };
    constexpr Line LINES[] = {{"50", 50},   {"100", 100, TRACK},  {"200", 200},
                              {"500", 500}, {"1k", 1000, TRACK},  {"2k", 2000},
                              {"5k", 5000}, {"10k", 10000, TRACK}};
    for (const Line& line : LINES) {
        const float x = rect.x_at(position_of(line.frequency));
        painter.vertical(x, rect.top, rect.bottom, line.color);
        painter.text({x + 2, rect.bottom - 2}, LEFT_BOTTOM, line.label, mono(8.5F, TEXT_DIM));
    }
}

float to_decibels(float gain) {
    // The floor keeps 0 out of the logarithm. A gain of 0.5 gives about -6.
    return 20 * std::log10(std::max(0.000001F, gain));
}

} // namespace tavrin::gui
