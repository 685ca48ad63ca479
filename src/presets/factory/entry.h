#pragma once

#include "presets/settings.h"

#include <string_view>

namespace tavrin::factory {

using namespace param;

/// A factory preset as its table gives it.
struct Entry {
    std::size_t number; ///< Its place in the whole bank, as the previous and next buttons step.
    std::string_view name;
    std::string_view sample_set;
    Settings settings;
};

inline constexpr std::string_view NO_SAMPLES;

} // namespace tavrin::factory
