#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace tavrin {

inline constexpr std::size_t FORMANT_COUNT = 3;
using Formants = std::array<float, FORMANT_COUNT>;

/// The formant frequencies in Hz of the vowels a, e, i, o and u.
inline constexpr std::array<Formants, 5> FORMANTS{{
    {800, 1150, 2900},
    {400, 1700, 2600},
    {300, 2200, 3000},
    {450, 800, 2830},
    {325, 700, 2530},
}};

/// The formants at a position 0..1 on the way through all the vowels.
constexpr Formants vowel_at(float position) {
    const float scaled = position * (FORMANTS.size() - 1);
    const auto vowel = std::min(static_cast<std::size_t>(scaled), FORMANTS.size() - 2);
    const float blend = scaled - static_cast<float>(vowel);
    Formants formants{};
    for (std::size_t j = 0; j < FORMANT_COUNT; ++j)
        formants[j] = (1 - blend) * FORMANTS[vowel][j] + blend * FORMANTS[vowel + 1][j];
    return formants;
}

} // namespace tavrin
