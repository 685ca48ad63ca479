#pragma once

#include "gui/toolkit/theme.h"
#include "presets/preset.h"

#include <span>
#include <vector>

namespace tavrin::gui {

/// Each category that occurs, once, in the order of the browser.
std::vector<std::string_view> preset_categories(std::span<const Preset> presets);

Color category_color(std::string_view name);

} // namespace tavrin::gui
