/*
 * Declares the filter panel; `tab` is a reference, so the choice outlives the call.
 */
#pragma once

#include "gui/toolkit/ui.h"
#include "shared/shared.h"

namespace tavrin::gui {

void filter_section(const Ui& ui, Rect rect, Shared& shared, std::size_t& tab);

} // namespace tavrin::gui
