/*
 * Declares the matrix page, whose signature has to match the other modulation pages.
 */
#pragma once

#include "gui/toolkit/ui.h"
#include "shared/shared.h"

namespace tavrin::gui {

void matrix_tab(const Ui& ui, Rect content, Shared& shared);

} // namespace tavrin::gui
