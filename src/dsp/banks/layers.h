#pragma once

#include "dsp/banks/sample_bank.h"

#include <vector>

// The regions with the same keys and the same trigger form a group. Each distinct velocity range
// in it is a layer; the regions of one layer are alternatives, or sound together.

namespace tavrin {

/// Keeps six layers, evenly picked, of a group that has more, and stretches them over the gaps.
/// The deepest multisamples would otherwise take gigabytes.
void thin_layers(std::vector<SampleRegion>& regions);

/// Where a group leaves a velocity above its softest layer silent, makes each of its layers reach
/// exactly to the next.
void fill_velocity_gaps(std::vector<SampleRegion>& regions);

} // namespace tavrin
