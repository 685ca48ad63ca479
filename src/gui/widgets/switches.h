#pragma once

#include "gui/toolkit/ui.h"
#include "shared/shared.h"

namespace tavrin::gui {

using Labels = std::span<const std::string_view>;

/// A segment for each value of a stepped row.
Response selector_custom(const Ui& ui, Rect rect, Shared& shared, ParamId row, Color accent,
                         Labels labels, bool enabled = true);

/// A strip of tabs in a panel's `title_line`.
void tabs(const Ui& ui, Rect line, std::size_t& selected, Labels labels, Color accent);

/// A lamp and a label that switch a row on and off, as the next item of `line`.
Response led_toggle(const Ui& ui, Row& line, Shared& shared, ParamId row, Color accent,
                    std::string_view label);

} // namespace tavrin::gui
