#pragma once

#include "gui/state/app_state.h"
#include "gui/toolkit/ui.h"

namespace tavrin::gui {

/// With the position bar under it.
inline constexpr float PLAYER_ROW_HEIGHT = 26;

/// The transport for MIDI files, at the top of the area.
void player_row(const Ui& ui, Rect area, AppState& app);

} // namespace tavrin::gui
