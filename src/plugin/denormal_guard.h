#pragma once

#include <pmmintrin.h>

namespace tavrin {

/// Sets the floating-point mode that the engine is written for, and gives the host its own back:
/// round to nearest, no traps, and denormals flushed, since every decaying tail ends in them and
/// they are slow. On any thread, whose own mode it sets.
class DenormalGuard {
public:
    DenormalGuard() {
        _mm_setcsr(_MM_ROUND_NEAREST | _MM_MASK_MASK | _MM_FLUSH_ZERO_ON | _MM_DENORMALS_ZERO_ON);
    }
    ~DenormalGuard() { _mm_setcsr(host_mode_); }
    DenormalGuard(const DenormalGuard&) = delete;
    DenormalGuard& operator=(const DenormalGuard&) = delete;

private:
    unsigned host_mode_ = _mm_getcsr();
};

} // namespace tavrin
