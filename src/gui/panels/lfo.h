/*
 * Declares the LFO panel; `lfo` counts from zero, so 0 is "LFO 1".
 */
#pragma once

#include "gui/toolkit/ui.h"
#include "shared/shared.h"

namespace tavrin::gui {

void lfo_section(const Ui& ui, Rect rect, Shared& shared, std::size_t lfo);

} // namespace tavrin::gui
