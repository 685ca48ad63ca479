#pragma once

#include "dsp/banks/sample_bank.h"

#include <span>

namespace tavrin {

/// The gain, 0.2 to 5, that brings a forte note of this set to the loudness of any other set's;
/// 1 if there is nothing to measure. With TAVRIN_DEBUG_NORM set, the measured levels are printed.
float normalisation(std::span<const Sample> samples, std::span<const SampleRegion> regions);

} // namespace tavrin
