#pragma once

#include "presets/preset.h"

#include <vector>

namespace tavrin::gui {

/// The factory presets followed by the user's, and which of them is selected. Never empty.
class PresetList {
public:
    PresetList();

    const std::vector<Preset>& all() const { return presets_; }
    std::size_t current_index() const { return current_; }
    const Preset& current() const { return presets_[current_]; }

    /// The first of exactly this name.
    std::optional<std::size_t> find(std::string_view name) const;

    /// Changes no parameter.
    void select(std::size_t index) { current_ = index; }

    /// Appends and selects a preset that was just saved, in place of the user's others of its name.
    void add_saved(Preset preset);

    /// Whether the values are no longer those that the selected preset loads.
    bool is_modified(const ParamValues& values) const;

private:
    std::vector<Preset> presets_;
    std::size_t current_ = 0;
};

} // namespace tavrin::gui
