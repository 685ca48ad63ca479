#pragma once

#include "gui/toolkit/ui.h"
#include "shared/shared.h"

namespace tavrin::gui {

/// What an oscillator plays: two periods of a basic wave, or the frames of its wavetable in depth.
void osc_preview(const Ui& ui, Rect rect, const Shared& shared, std::size_t osc);

} // namespace tavrin::gui
