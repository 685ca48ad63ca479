#pragma once

namespace tavrin {

/// The highest frequency, as a fraction of the sample rate, that any filter is tuned to. Nearer to
/// Nyquist the prewarping tangent blows up, and beyond it the filters are unstable.
inline constexpr float MAX_FILTER_FREQUENCY = 0.45F;

/// The damping of a Butterworth section, 1 / 0.7071.
inline constexpr float BUTTERWORTH_K = 1.4142271F;

/// T is `float`, or `Floats` for eight independent sections.
template <class T>
struct SvfCoefs {
    /// g = tan(π frequency / rate) and k = 1 / Q.
    static SvfCoefs design(T g, T k) {
        const T a1 = 1 / (1 + g * (g + k));
        const T a2 = g * a1;
        return {k, a1, a2, g * a2};
    }

    T k{}, a1{}, a2{}, a3{};
};

/// One trapezoidal state-variable section. It stays stable while its cutoff moves.
template <class T>
struct Svf {
    struct Out {
        T low, band, high;
    };

    Out step(const SvfCoefs<T>& c, T input) {
        const T error = input - s2;
        const T band = c.a1 * s1 + c.a2 * error;
        const T low = s2 + c.a2 * s1 + c.a3 * error;
        s1 = band + band - s1;
        s2 = low + low - s2;
        return {low, band, input - c.k * band - low};
    }

    T s1{}, s2{};
};

} // namespace tavrin
