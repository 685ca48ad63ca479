#pragma once

#include "gui/toolkit/ui.h"
#include "shared/shared.h"

namespace tavrin::gui {

/// `envelope` is `FILT_ENV` or `AMP_ENV`.
void env_section(const Ui& ui, Rect rect, Shared& shared, std::size_t envelope);

} // namespace tavrin::gui
