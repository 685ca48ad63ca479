#pragma once

#include "params/ids.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavrin {

enum class ParamKind : std::uint8_t { Linear, Log, Int, Choice, Bipolar };

/// One row of `PARAMS`. Values are plain, that is in the row's own unit, unless called normalized.
struct ParamInfo {
    ParamId row;
    std::string_view id; ///< What hosts and preset files know the row by.
    ParamKind kind;
    std::string_view name; ///< The label in the editor.
    std::string_view unit;
    float min;
    float max;
    float default_value;
    std::span<const std::string_view> choices{};

    constexpr bool stepped() const { return kind == ParamKind::Int || kind == ParamKind::Choice; }

    /// The nearest value that the row can take. NaN gives the default.
    float limit(float value) const;

    /// The editor's and the randomizer's 0..1 scale, exponential on `Log` rows. Hosts have another.
    float from_norm(float norm) const;
    float to_norm(float value) const;

    /// The text shown for a value: "2.40 kHz", "Saw", "+35%".
    std::string format(float value) const;

    /// The value for a text that `format` wrote, or for a bare number.
    std::optional<float> parse(std::string_view text) const;
};

} // namespace tavrin
