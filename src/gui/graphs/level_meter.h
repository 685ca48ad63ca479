#pragma once

#include "gui/state/output_meter.h"
#include "gui/toolkit/ui.h"

namespace tavrin::gui {

/// The two bars of the output meter with their scale, and the held peak in figures.
void level_meter(const Ui& ui, Rect rect, std::span<const OutputMeter, 2> channels);

} // namespace tavrin::gui
