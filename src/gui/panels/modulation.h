/*
 * Declares the modulation panel; the caller keeps the chosen `tab` between frames.
 */
#pragma once

#include "gui/toolkit/ui.h"
#include "shared/shared.h"

namespace tavrin::gui {

void modulation_section(const Ui& ui, Rect rect, Shared& shared, std::size_t& tab);

} // namespace tavrin::gui
