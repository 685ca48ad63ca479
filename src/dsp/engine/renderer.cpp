/*
 * Picks the AVX2 build when the processor supports it, and the baseline build otherwise.
 */
#include "dsp/engine/renderer.h"

namespace tavrin {

std::unique_ptr<Renderer> make_engine(Shared& shared, float sample_rate) {
    return __builtin_cpu_supports("avx2") ? avx2::make_engine(shared, sample_rate)
                                          : baseline::make_engine(shared, sample_rate);
}

} // namespace tavrin
