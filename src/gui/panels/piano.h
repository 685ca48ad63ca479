#pragma once

#include "gui/state/app_state.h"
#include "gui/toolkit/ui.h"

namespace tavrin::gui {

/// The controls of the modelled piano or of the sampler, whichever is the engine.
void piano_section(const Ui& ui, Rect rect, AppState& app);

} // namespace tavrin::gui
