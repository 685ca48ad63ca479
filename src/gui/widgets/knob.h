#pragma once

#include "gui/toolkit/ui.h"
#include "shared/shared.h"

#include <vector>

namespace tavrin::gui {

inline constexpr float KNOB_SIZE = 34;
inline constexpr float SMALL_KNOB_SIZE = 30;
inline constexpr Size KNOB_CELL{52, 62};

/// A parameter and the word under its knob.
struct Knob {
    constexpr Knob(ParamId id) : row(id), label(PARAMS[id].name) {}
    constexpr Knob(ParamId id, std::string_view text) : row(id), label(text) {}

    ParamId row;
    std::string_view label;
};

/// A rotary knob with its label and value, at the top of a cell. In a cell too low for the three of
/// them the knob is made smaller.
void knob_labeled(const Ui& ui, Rect cell, Shared& shared, Knob knob, Color accent,
                  float size = KNOB_SIZE);

/// Knobs in cells of one width, from the left of the area.
void knob_cells(const Ui& ui, Rect area, Shared& shared, const std::vector<Knob>& knobs,
                Color accent, float cell_width = KNOB_CELL.width, float size = KNOB_SIZE);

/// Knobs that share the width of the area.
void knobs_across(const Ui& ui, Rect area, Shared& shared, const std::vector<Knob>& knobs,
                  Color accent, float size = KNOB_SIZE);

struct KnobRows {
    Rect upper, lower;
};

/// Two rows of cells from the top of a panel's content, lower than usual in a small window.
KnobRows two_knob_rows(Rect area);

/// The points of an arc, about 4 degrees apart. Angles are in radians, clockwise from the right.
Curve arc_points(Point center, float radius, float from, float to);

} // namespace tavrin::gui
