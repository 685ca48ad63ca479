#pragma once

#include <cstdint>

namespace tavrin {

struct Shared;

/// Draws a new, playable patch: oscillators 1 and 2, the mixer, filter 1, two envelopes, the LFOs
/// and the first modulation slot. All else stays as it is. A seed always gives the same patch.
void randomize(Shared& shared, std::uint64_t seed);

} // namespace tavrin
