/*
 * Declares the mixer panel, which works on `Shared` alone.
 */
#pragma once

#include "gui/toolkit/ui.h"
#include "shared/shared.h"

namespace tavrin::gui {

void mixer_section(const Ui& ui, Rect rect, Shared& shared);

} // namespace tavrin::gui
