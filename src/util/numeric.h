#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace tavrin {

/// Drops the fraction. Unlike a cast it is defined for every input: NaN gives 0, and a value
/// beyond the integer type gives the nearer end of its range.
template <std::integral Int, std::floating_point Float>
constexpr Int saturate(Float value) {
    constexpr Int lowest = std::numeric_limits<Int>::lowest();
    constexpr Int highest = std::numeric_limits<Int>::max();
    if (value >= static_cast<Float>(highest)) return highest;
    if (value > static_cast<Float>(lowest)) return static_cast<Int>(value);
    return value <= static_cast<Float>(lowest) ? lowest : 0;
}

/// Rounds half away from zero, then saturates.
template <std::integral Int, std::floating_point Float>
Int round_to(Float value) {
    return saturate<Int>(std::round(value));
}

/// Whether the value is above zero and finite, and stays so when narrowed to a float.
constexpr bool is_positive_float(double value) {
    return value >= static_cast<double>(std::numeric_limits<float>::min()) &&
           value <= static_cast<double>(std::numeric_limits<float>::max());
}

} // namespace tavrin
