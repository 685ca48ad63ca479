#pragma once

#include <cstddef>

// Limits of the instrument that code beside the parameter table needs by name: the table, the
// sound engines and the editor all read them here.

namespace tavrin {

/// How many notes each sound engine can sound at once.
inline constexpr std::size_t SYNTH_VOICES = 16;
inline constexpr std::size_t MODELED_PIANO_VOICES = 32;
inline constexpr std::size_t SAMPLER_VOICES = 64;

/// Both filters' cutoffs span the range of hearing, a ratio of 1000. The editor's frequency axes
/// span the same, so that a cutoff's marker stays under the pointer that drags it.
inline constexpr float LOWEST_CUTOFF = 20;
inline constexpr float HIGHEST_CUTOFF = 20000;
inline constexpr float CUTOFF_OCTAVES = 9.965784F; // log2(HIGHEST_CUTOFF / LOWEST_CUTOFF)

} // namespace tavrin
