#pragma once

#include "params/values.h"
#include "presets/settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

inline constexpr std::string_view USER_CATEGORY = "User";

/// A named sound: a value for every parameter.
struct Preset {
    std::string name;
    /// As a file gave them, so possibly outside their rows: load them with `Shared::set_plain`.
    ParamValues values = ParamValues::defaults();
    std::optional<std::string> sample_set; ///< The name of the set that the sound needs.
    std::string_view category;             ///< Static text.
    bool user = false;                     ///< Whether it lives in the user's folder.

    static Preset factory(std::string_view name, std::string_view category,
                          const Settings& settings);

    /// The user preset in a file's text, if it holds one. A row without a number gets its default.
    static std::optional<Preset> from_json(std::string_view text);

    std::string to_json() const;

    bool operator==(const Preset&) const = default;
};

} // namespace tavrin
