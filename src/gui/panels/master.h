/*
 * Declares the master panel, which takes the whole `AppState` for its meters and player row.
 */
#pragma once

#include "gui/state/app_state.h"
#include "gui/toolkit/ui.h"

namespace tavrin::gui {

void master_section(const Ui& ui, Rect rect, AppState& app);

} // namespace tavrin::gui
