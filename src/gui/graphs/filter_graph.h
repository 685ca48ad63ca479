#pragma once

#include "gui/toolkit/ui.h"
#include "shared/shared.h"

namespace tavrin::gui {

inline constexpr std::array<Color, FILTER_COUNT> FILTER_COLORS{CYAN, VIOLET};

/// The response of both filters together. Dragging sets the cutoff and resonance of the selected.
void filter_graph(const Ui& ui, Rect rect, Shared& shared, std::size_t selected);

} // namespace tavrin::gui
