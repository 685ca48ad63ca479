#pragma once

#include "gui/toolkit/ui.h"

#include <string>

// What is only looked at: panel frames, wells and labels.

namespace tavrin::gui {

inline constexpr float PANEL_RADIUS = 8;

/// The small dim words that name a control.
inline constexpr TextStyle CAPTION{9, TEXT_DIM};
inline constexpr TextStyle SMALL_CAPTION{8.5F, TEXT_DIM};

/// Paints a titled panel and returns the rectangle for its content.
Rect panel(const Ui& ui, Rect rect, std::string_view title, Color accent);

/// The place for controls in a panel's title band, from `indent` points in.
Rect title_line(Rect panel_rect, float indent);

/// The dark background of a graph or a meter.
void well(const Ui& ui, Rect rect);

/// A text as the next item of a row.
void label(const Ui& ui, Row& row, std::string_view text, TextStyle style);

/// A value and its caption in a row that runs from the right, if there is room for them.
void stat(const Ui& ui, Row& row, std::string_view caption, std::string_view value, float width,
          Color color = TEXT);

/// At most `length` characters, the last an ellipsis if any are left out.
std::string trunc(std::string_view text, std::size_t length);

} // namespace tavrin::gui
