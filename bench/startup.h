#pragma once

#include "meters.h"
#include "support/sandbox.h"

namespace tavrin::bench {

/// Times are in milliseconds. The first two include getting fresh memory from the system.
struct Activation {
    double first = UNMEASURED;  ///< After the library is loaded: builds the shared tables too.
    double second = UNMEASURED; ///< Of a second instance.
    double again = UNMEASURED;  ///< Of that instance at the same rate: the host's reset.
    double megabytes = 0;       ///< What that instance holds.
};

/// The library must not be loaded already.
Activation measure_activation(const Path& build);

struct BankLoad {
    double file_megabytes;
    double seconds; ///< From the request until the bank is ready, with the files in the cache.
    double bank_megabytes;
    double peak_megabytes; ///< Beyond what the process held before.
};

/// Writes a large piano set into `sandbox`, and loads it.
BankLoad measure_bank_load(const test::Sandbox& sandbox);

} // namespace tavrin::bench
