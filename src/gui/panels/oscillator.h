#pragma once

#include "gui/state/app_state.h"
#include "gui/toolkit/ui.h"

namespace tavrin::gui {

void first_osc_section(const Ui& ui, Rect rect, AppState& app);

/// Oscillator 2 or 3, by its tabs.
void tabbed_osc_section(const Ui& ui, Rect rect, AppState& app);

} // namespace tavrin::gui
