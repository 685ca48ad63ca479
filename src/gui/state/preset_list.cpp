/*
 * Keeps the factory and user presets in one list, with the selection as an index into it.
 */
#include "gui/state/preset_list.h"

#include "presets/factory/factory_presets.h"
#include "presets/user_presets.h"

#include <cmath>

namespace tavrin::gui {

PresetList::PresetList() : presets_(factory_presets()) {
    for (Preset& preset : load_user_presets()) presets_.push_back(std::move(preset));
}

std::optional<std::size_t> PresetList::find(std::string_view name) const {
    // Factory presets come first, so one of them hides a user preset of the same name.
    const auto found = std::ranges::find(presets_, name, &Preset::name);
    if (found == presets_.end()) return std::nullopt;
    return found - presets_.begin();
}

void PresetList::add_saved(Preset preset) {
    presets_.reserve(presets_.size() + 1); // nothing may fail between the removal and the selection
    std::erase_if(presets_, [&](const Preset& old) { return old.user && old.name == preset.name; });
    // The size after the removal is the index that the new preset is about to take.
    current_ = presets_.size();
    presets_.push_back(std::move(preset));
}

bool PresetList::is_modified(const ParamValues& values) const {
    return std::ranges::any_of(PARAMS, [&](const ParamInfo& info) {
        const float baseline = info.limit(current().values[info.row]);
        // Written as a negation so that a NaN counts as modified.
        return !(std::abs(values[info.row] - baseline) <= 0.00001F);
    });
}

} // namespace tavrin::gui
