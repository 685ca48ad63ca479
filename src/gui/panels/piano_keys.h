#pragma once

#include "gui/state/keyboard.h"
#include "gui/toolkit/ui.h"
#include "shared/shared.h"

namespace tavrin::gui {

/// The on-screen keyboard: as many octaves around middle C as fit.
void piano_keys(const Ui& ui, Rect rect, const Shared& shared, Keyboard& keyboard);

} // namespace tavrin::gui
