#pragma once

#include "gui/toolkit/ui.h"

namespace tavrin::gui {

struct Button {
    std::string_view text;
    std::string_view hint = {}; ///< The tooltip.
    bool enabled = true;
    float height = CONTROL_HEIGHT;
};

inline constexpr float SMALL_BUTTON_HEIGHT = 16;

/// The width of a button that just holds its text.
float button_width(const Ui& ui, std::string_view text);

/// True when clicked.
bool button(const Ui& ui, Id id, Rect rect, const Button& look);
/// As the next item of a row, known by its text.
bool button(const Ui& ui, Row& row, const Button& look);

/// The background that buttons, drop-downs and number fields share.
void paint_button_frame(const Painter& painter, Rect rect, const Response& response);

/// True when clicked.
bool checkbox(const Ui& ui, Id id, Rect rect, std::string_view text, bool ticked);

} // namespace tavrin::gui
