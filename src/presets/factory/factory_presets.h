#pragma once

#include "presets/preset.h"

#include <vector>

namespace tavrin {

/// The built-in presets in display order, "Init" first.
std::vector<Preset> factory_presets();

} // namespace tavrin
