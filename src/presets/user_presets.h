#pragma once

#include "presets/preset.h"
#include "util/result.h"

#include <vector>

namespace tavrin {

struct Shared;

/// The presets in `presets_dir()`, sorted by name whatever its case. Other files are skipped.
std::vector<Preset> load_user_presets();

/// Saves the live values. Replaces the file of the preset of that name, and never any other file.
/// A failure gives the operating system's text and leaves every file as it was.
Result<Preset> save_user_preset(std::string_view name, const Shared& shared,
                                std::optional<std::string> sample_set);

} // namespace tavrin
