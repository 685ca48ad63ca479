#pragma once

#include "gui/state/app_state.h"
#include "gui/toolkit/ui.h"

namespace tavrin::gui {

/// The Save Preset window, while it is open.
void save_dialog(const Ui& ui, AppState& app);

} // namespace tavrin::gui
