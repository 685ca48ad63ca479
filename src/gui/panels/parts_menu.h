#pragma once

#include "gui/state/file_player.h"
#include "gui/toolkit/ui.h"
#include "shared/shared.h"

namespace tavrin::gui {

/// The drop-down that chooses which channels of the playing song are heard.
void parts_menu(const Ui& ui, Rect rect, const Player& song, FilePlayer& player,
                const Shared& shared);

} // namespace tavrin::gui
