#pragma once

#include "gui/toolkit/ui.h"
#include "shared/shared.h"

namespace tavrin::gui {

/// One cycle of an LFO and its running phase. With the Draw shape the pointer draws the steps.
void lfo_graph(const Ui& ui, Rect rect, Shared& shared, std::size_t lfo);

} // namespace tavrin::gui
