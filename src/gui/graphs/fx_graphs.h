#pragma once

#include "gui/toolkit/ui.h"
#include "shared/shared.h"

namespace tavrin::gui {

/// The response of the equaliser, 18 dB either way.
void eq_graph(const Ui& ui, Rect rect, const Shared& shared);

/// The gain reduction of the compressor, now.
void comp_graph(const Ui& ui, Rect rect, const Shared& shared);

/// The gain of each band of the multiband compressor, now.
void ott_graph(const Ui& ui, Rect rect, const Shared& shared);

} // namespace tavrin::gui
