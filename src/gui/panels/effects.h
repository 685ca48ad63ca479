#pragma once

#include "gui/toolkit/ui.h"
#include "shared/shared.h"

namespace tavrin::gui {

/// The chain of effects, and the controls of the selected one.
void fx_section(const Ui& ui, Rect rect, Shared& shared, FxKind& selected);

} // namespace tavrin::gui
