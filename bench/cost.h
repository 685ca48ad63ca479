#pragma once

#include "meters.h"
#include "scenes.h"

namespace tavrin::bench {

/// What a scene costs the audio thread.
struct Cost {
    /// Plays the scene once more, and keeps the lower of each figure.
    void measure(const Path& build, const Scene& scene);

    double core_percent = UNMEASURED;
    double slow_block_microseconds = UNMEASURED; ///< The 99.9th percentile.
};

/// What the host's reset costs the audio thread after the scene has played, the best of `RUNS`.
struct ResetCost {
    double warm = UNMEASURED;
    double cold = UNMEASURED; ///< When other work has filled the caches since.

    void measure(const Path& build, const Scene& scene);
};

} // namespace tavrin::bench
