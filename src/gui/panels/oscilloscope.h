/*
 * Declares the oscilloscope panel, which changes the analyzer's zoom and freeze.
 */
#pragma once

#include "gui/state/analyzer.h"
#include "gui/toolkit/ui.h"

namespace tavrin::gui {

void scope_section(const Ui& ui, Rect rect, Analyzer& analyzer, float sample_rate);

} // namespace tavrin::gui
