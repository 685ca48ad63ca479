#pragma once

#include "gui/toolkit/painter.h"

// What the graphs have in common.

namespace tavrin::gui {

/// A soft area between the curve and a horizontal line.
void fill_under(const Painter& painter, const Curve& curve, float baseline, Color color,
                float opacity);

/// The curve with a halo.
void glow_line(const Painter& painter, const Curve& curve, Color color, float width);

/// The lines that divide a rectangle into equal cells.
void grid(const Painter& painter, Rect rect, std::size_t columns, std::size_t rows);

/// A white dot in a halo, for what is playing now or can be grabbed.
void marker(const Painter& painter, Point at, float radius, Color halo, float halo_radius);

/// The frequency axis is the cutoff knob's: logarithmic, from 20 Hz at position 0 to 20 kHz at 1.
float frequency_at(float position);
float position_of(float frequency);

/// Labelled lines along the frequency axis.
void freq_grid(const Painter& painter, Rect rect);

/// Never below -120.
float to_decibels(float gain);

/// A point for every point of width: `y_at(frequency)` over the frequency axis.
template <class YAt>
Curve response_curve(Rect rect, YAt y_at) {
    return trace(std::max<std::size_t>(saturate<std::size_t>(rect.width()), 1), [&](float t) {
        return Point{rect.x_at(t), y_at(frequency_at(t))};
    });
}

} // namespace tavrin::gui
