#pragma once

#include "gui/state/app_state.h"
#include "gui/toolkit/ui.h"

namespace tavrin::gui {

/// The logo, the preset controls and the status strip.
void header_band(const Ui& ui, Rect rect, AppState& app);

} // namespace tavrin::gui
