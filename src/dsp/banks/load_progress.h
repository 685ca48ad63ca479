#pragma once

#include "shared/relaxed.h"
#include "util/result.h"

namespace tavrin {

/// What a running load and those who wait for it tell each other.
struct LoadProgress {
    Relaxed<float> fraction; ///< 0..1, written by the load.
    Relaxed<bool> cancelled; ///< Once set, the load soon fails with `cancellation()`.
};

inline Failure cancellation() {
    return Failure("cancelled");
}

} // namespace tavrin
