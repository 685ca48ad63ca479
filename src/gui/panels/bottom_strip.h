#pragma once

#include "gui/state/app_state.h"
#include "gui/toolkit/ui.h"

namespace tavrin::gui {

/// The wheels, the tuning box and the on-screen keyboard.
void bottom_strip(const Ui& ui, Rect rect, AppState& app);

} // namespace tavrin::gui
