#pragma once

#include "gui/toolkit/ui.h"
#include "presets/preset.h"

namespace tavrin::gui {

struct PresetCard {
    const Preset& preset;
    Color color; ///< Of its category.
    bool current;
    bool needs_pack; ///< It names a sample set that is not installed.
};

Response preset_card(const Ui& ui, Id id, Rect rect, const PresetCard& card);

} // namespace tavrin::gui
