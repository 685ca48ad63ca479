/*
 * Draws an analyzer's smoothed and peak spectra into a rectangle.
 */
#pragma once

#include "gui/state/analyzer.h"
#include "gui/toolkit/ui.h"

namespace tavrin::gui {

void spectrum_section(const Ui& ui, Rect rect, const Analyzer& analyzer, float sample_rate);

} // namespace tavrin::gui
