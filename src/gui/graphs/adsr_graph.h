#pragma once

#include "gui/toolkit/ui.h"
#include "shared/shared.h"

namespace tavrin::gui {

/// The shape of an envelope, with handles to drag and the newest voice's place on it. `envelope` is
/// a position in `ENV_ROWS`.
void adsr_graph(const Ui& ui, Rect rect, Shared& shared, std::size_t envelope, Color accent);

} // namespace tavrin::gui
