#pragma once

#include "gui/panels/layout.h"
#include "gui/toolkit/ui.h"

namespace tavrin::gui {

// What is painted over the panels. None of it takes the pointer from them.

/// Dims the panels that the pianos ignore.
void synth_only_notice(const Ui& ui, const Layout& layout);

void drop_notice(const Ui& ui);

/// The message at the top. While it shows, no tooltip does: the pointer often still rests on the
/// control whose use the message reports, and that control's tooltip would cover it.
void toast_notice(const Ui& ui, std::string_view text);

} // namespace tavrin::gui
