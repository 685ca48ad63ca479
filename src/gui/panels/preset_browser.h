#pragma once

#include "gui/state/app_state.h"
#include "gui/toolkit/ui.h"

namespace tavrin::gui {

/// The Presets window, while it is open.
void preset_browser(const Ui& ui, AppState& app);

} // namespace tavrin::gui
