#pragma once

#include "dsp/core/simd.h"

#include <numbers>

// Minimax approximations, eight at a time. Each stated error is the largest measured against
// double precision, rounding included, and is held by tests/dsp/core_test.cpp.

namespace tavrin {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float TAU = 2 * PI;

/// c0 + c1 x + c2 x² + ...
template <class... Rest>
inline Floats polynomial(Floats x, float c0, Rest... rest) {
    if constexpr (sizeof...(rest) == 0)
        return c0;
    else
        return c0 + x * polynomial(x, rest...);
}

/// 2^x, with x limited to ±126. Relative error 1.1e-7, which as a pitch is 0.0002 cent.
inline Floats exp2(Floats x) {
    x = clamp(x, -126, 126);
    const Ints octave = nearest(x);
    const Floats rest = polynomial(x - to_floats(octave), 1, 0.693147203F, 0.240226479F,
                                   0.0555033247F, 0.00961843736F, 0.00133988744F, 0.000153533619F);
    return rest * from_bits((octave + 127) << 23);
}

/// For x > 0; 0 gives -127. Error 2e-7 between 1/2 and 2, and relative elsewhere.
inline Floats log2(Floats x) {
    // Splitting at √½ leaves a mantissa centred on 1, where the series in (m-1)/(m+1) is shortest.
    const Ints octave = (to_bits(x) - to_bits(std::numbers::sqrt2_v<float> / 2)) >> 23;
    const Floats mantissa = from_bits(to_bits(x) - (octave << 23));
    const Floats z = (mantissa - 1) / (mantissa + 1);
    return to_floats(octave) + z * polynomial(z * z, 2.88539039F, 0.961592457F, 0.595670728F);
}

/// sin(2π x). Error 2e-7.
inline Floats sin_turns(Floats x) {
    x -= to_floats(nearest(x));
    x = max(min(x, 0.5F - x), -0.5F - x); // mirror the outer quarters inwards
    return x * polynomial(x * x, 6.28318527F, -41.3416775F, 81.6022314F, -76.574995F, 39.7109379F);
}

/// tan(π x) for 0 ≤ x ≤ 0.45, the range of a filter's cutoff over its rate. Relative error 1e-6.
inline Floats tan_pi(Floats x) {
    const Floats square = x * x;
    return x * polynomial(square, 3.1415927F, -3.47168642F, 0.342285989F) /
           polynomial(square, 1, -4.39493733F, 1.57975498F);
}

/// Relative error 1.4e-6; the magnitude never exceeds 1.
inline Floats tanh(Floats x) {
    x = clamp(x, -7, 7);
    const Floats square = x * x;
    return x * polynomial(square, 1, 0.123301337F, 0.0022996986F, 4.02318e-06F) /
           polynomial(square, 1, 0.456629432F, 0.0211840606F, 0.000144658562F);
}

} // namespace tavrin
