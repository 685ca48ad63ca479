#pragma once

#include "params/choices.h"

namespace tavrin {

/// For two filters side by side: unrelated signals at half level each come out at the level of one.
inline constexpr float PARALLEL_GAIN = 1.4F;

/// The linear gain of a voice filter at a frequency, for the editor's graph. The ladder's
/// saturation and the comb's damping and delay limits are left out.
float response(FilterType type, float cutoff, float resonance, float frequency, float rate);

} // namespace tavrin
