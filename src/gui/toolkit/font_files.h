#pragma once

#include "gui/toolkit/fonts.h"

#include <span>

namespace tavrin::gui {

/// The bytes of a family's font file, which is part of the plug-in.
std::span<const unsigned char> font_file(Family family);

} // namespace tavrin::gui
