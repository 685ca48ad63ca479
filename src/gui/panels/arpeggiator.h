/*
 * Declares the arpeggiator section, which works on parameters held in `shared`.
 */
#pragma once

#include "gui/toolkit/ui.h"
#include "shared/shared.h"

namespace tavrin::gui {

void arp_section(const Ui& ui, Rect rect, Shared& shared);

} // namespace tavrin::gui
