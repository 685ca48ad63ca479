#pragma once

#include "params/table.h"

#include <algorithm>
#include <array>

namespace tavrin {

/// The entry that a stepped value selects: rounded half away from zero, and within 0..max.
constexpr std::size_t step_index(ParamId row, float value) {
    if (!(value >= 0.5F)) return 0;
    const auto halves = static_cast<unsigned>(2 * std::min(value, PARAMS[row].max));
    return (halves + 1) / 2;
}

/// One plain value for each row of `PARAMS`.
struct ParamValues : std::array<float, PARAM_COUNT> {
    static constexpr ParamValues defaults() {
        ParamValues values{};
        for (const ParamInfo& info : PARAMS) values[info.row] = info.default_value;
        return values;
    }

    /// Readings of stepped rows: as a count or list position, as a switch, as an enumerator.
    constexpr std::size_t index(ParamId row) const { return step_index(row, (*this)[row]); }
    constexpr bool is_on(ParamId row) const { return (*this)[row] >= 0.5F; }
    template <class Choice>
    constexpr Choice choice(ParamId row) const {
        return static_cast<Choice>(index(row));
    }
};

/// The order of the effect chain. Slots that name an effect twice give the default order.
std::array<FxKind, FX_COUNT> fx_order(const ParamValues& values);

} // namespace tavrin
